/*
 * Replaces the Play Games service with gmock methods that do nothing but match calls against the
 * test's expectations. No call leads to an event by itself, so a test that waits for a sign-in or
 * a saved game must raise that event.
 */
#pragma once

#include "extensions/services/PlayGamesService.h"

#include <gmock/gmock.h>

namespace rollgrave::test {

/// Google Play Games for tests: set expectations on it, and answer through `onSignEvent` and `onSavedGameEvent`.
class MockPlayGames : public extensions::PlayGamesService {
public:
    // `override` ties each mock to a virtual method of the service: a signature changed there
    // stops the build.
    MOCK_METHOD(void, initAPI, (const Options&), (override));
    MOCK_METHOD(void, signIn, (), (override));
    MOCK_METHOD(void, signOut, (), (override));
    // With no action set, gmock returns a default-constructed `Player`, if the type allows one.
    MOCK_METHOD(Player, activePlayer, (), (override));
    MOCK_METHOD(void, requestPlayerStats, (), (override));
    MOCK_METHOD(void, loadAchievements, (bool), (override));
    MOCK_METHOD(void, showAchievements, (), (override));
    MOCK_METHOD(void, unlockAchievement, (const std::string&), (override));
    MOCK_METHOD(void, incrementAchievement, (const std::string&, int), (override));
    MOCK_METHOD(void, setAchievementSteps, (const std::string&, int), (override));
    MOCK_METHOD(void, reportScore, (const std::string&, int), (override));
    MOCK_METHOD(void, showAllLeaderboards, (), (override));
    MOCK_METHOD(void, showLeaderboard, (const std::string&), (override));
    MOCK_METHOD(void, openGame, (const std::string&, ConflictPolicy), (override));
    MOCK_METHOD(void, writeGame, (const SavedGame&), (override));
    MOCK_METHOD(void, loadSavedGames, (bool), (override));
};

} // namespace rollgrave::test
