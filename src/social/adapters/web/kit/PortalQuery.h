#pragma once

#include "social/adapters/web/kit/AnswerHandler.h"
#include "social/transport/IServiceProvider.h"

namespace rollgrave::social {

/// Sends a command's query to a portal's HTTP API and hands the decoded JSON answer to the handler.
/// An answer that is no JSON, or that the handler cannot use, fails the command with "SN error".
void queryPortal(IServiceProvider& provider, Query query, const SocialActionWrapper& wrapper, AnswerHandler handler);

} // namespace rollgrave::social
