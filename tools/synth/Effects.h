#pragma once

#include "tools/synth/Sound.h"

// The game's sound designs, one function per sound. `variant` (0, 1, 2, ...) picks one version of a
// sound that has several; the same variant always gives the same sound.
namespace synth::effects {

// Interface and power-ups.
Sound UiClick(int variant);
Sound Coin();
Sound CountdownNumber();
Sound CountdownGo();
Sound SoundActive();
Sound TriggerPickUp();
Sound PandaShrink();
Sound PandaGrow();
Sound EarnHat(int variant);
Sound RocketLaunch(int variant);
Sound LauncherWhoosh();

// Impacts and weather.
Sound StalkCreak(int variant);
Sound HatImpact(int variant);
Sound RockShatter(int variant);
Sound Explosion(int variant);
Sound DeathThud(int variant);
Sound Thunder(int variant);
Sound CloudsArrive();
Sound Gong(int variant);
Sound LeafIgnite();
Sound LeafPop();
Sound Eruption(int stage);  // 0, 1, 2: ever bigger

// Voices.
Sound PandaDeathVoice(int variant);
Sound PandaScared(int variant);
Sound Rooster(int variant);
Sound Duck();
Sound DucksChase();
Sound DragonChasesDucks();
Sound BigDragonChase();
Sound DucksChaseDragons();
Sound Tiger();
Sound MonkeyKing();
Sound Doppelganger();

// Loops (seamless).
Sound DayAmbience();
Sound NightAmbience();
Sound Smouldering();
Sound EruptionFlames();
Sound BurningAmbience(int level);  // 0, 1, 2: ever fiercer

}  // namespace synth::effects
