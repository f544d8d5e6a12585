/*
 * Polls the Server singleton, so the field can lag by up to one fixed tick.
 */
#include "core/CheckInternerMonitoring.h"

#include "core/Server.h"

void CheckInternerMonitoring::FixedUpdate() { IsConnectedServer = Server::Instance().IsConnectToServer; }
