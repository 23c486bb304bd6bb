/*
 * Starts an anonymous sign-in on creation, through `OnlineServices::Attempt`, unless the player is
 * already signed in.
 */
#include "game/flow/login.hpp"

#include "engine/online/online.hpp"

namespace game {
namespace {

Routine SignIn() { co_await Authentication::SignInAnonymously(); }

}  // namespace

void Login::CreateStep() {
    if (!Authentication::IsSignedIn()) StartRoutine(OnlineServices::Attempt("Signing in", SignIn()));
}

}  // namespace game
