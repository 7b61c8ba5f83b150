/*
 * Builds the game world on one profile and rebuilds it on request. Profile and services are made
 * once, with the App, and handed to each new world, so they outlast a restart. Start has to come
 * before the first Step, which needs a world.
 */
#include "app/App.h"

#include "app/Version.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Stage.h"
#include "foundation/AppRestart.h"
#include "foundation/Catalogue.h"

namespace game {
namespace {

void FillCatalogue(Catalogue& catalogue) {
    RegisterStageComponents();
    RegisterFoundation(catalogue);
    RegisterBattle(catalogue);
    RegisterUnits(catalogue);
    RegisterBattleUi(catalogue);
    RegisterHome(catalogue);
    RegisterProgression(catalogue);
    RegisterShop(catalogue);
    RegisterOnline(catalogue);
}

}  // namespace

App::App(Resources& resources, const Calendar& calendar, AppOptions options)
    : resources_(resources),
      calendar_(calendar),
      options_(std::move(options)),
      profile_(options_.profile),
      services_({.profileFolder = options_.profile,
                 .backendFile = options_.backend,
                 .offline = options_.offline,
                 .appVersion = std::string(AppVersion()),
                 .locale = options_.locale}) {}

App::~App() = default;

void App::Start() {
    // Read while the old world still stands, so that a restart keeps the current size.
    if (world_) options_.screenSize = The<Screen>().size;
    world_.reset();
    // The seed moves on, so each fresh start gets a different one.
    world_ = std::make_unique<World>(resources_, calendar_, options_.seed++);

    The<Screen>().size = options_.screenSize;
    profile_.ProvideTo(*world_);
    services_.ProvideTo(*world_);
    if (options_.sound) world_->Provide(std::make_shared<Audio>(AudioOutput::OpenDevice()));

    FillCatalogue(The<Catalogue>());
    Instantiate("App").KeepAcrossScenes();
    LoadScene("Loading");
    world_->Step();
}

void App::Step() {
    world_->Step();
    // Checked once the step has returned, since Start destroys the world that was being stepped.
    if (The<AppRestart>().IsRequested()) Start();
}

}  // namespace game
