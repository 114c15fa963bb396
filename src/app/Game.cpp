#include "app/Game.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

Game::Game(const Options& options) : platform({.home = options.home, .windowed = options.windowed}) {
    if (options.seed) Random::Seed(*options.seed);
    if (Templates::Exists("scenes/Title")) Scenes::Load("Title");
}

Game::~Game() = default;

void Game::Step(double seconds) {
    engine.Step(seconds);
}
