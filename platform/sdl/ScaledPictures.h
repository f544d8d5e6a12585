// Pictures kept at the size they are drawn. A software renderer scales and blends a picture
// pixel by pixel through scratch surfaces every frame; a copy at the drawn size is only blended,
// several times faster. A copy not drawn for a while is dropped.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace lp::sdl {

class ScaledPictures {
 public:
    explicit ScaledPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // The picture at `path` (whose texture is `original`) at that size in pixels, made on first
    // use; null when no copy can be made, and the original is drawn as it is.
    SDL_Texture* At(const std::string& path, SDL_Texture* original, int width, int height);
    // Call once per frame after drawing.
    void EndFrame();

 private:
    struct Copy {
        SDL_Texture* texture = nullptr;  // null: it could not be made (not tried again)
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    SDL_Texture* Make(SDL_Texture* original, int width, int height);

    SDL_Renderer* renderer_;
    std::map<std::string, std::vector<Copy>, std::less<>> copies_;
    std::uint64_t frame_ = 0;
};

}  // namespace lp::sdl
