/*
 * Lists the game's sounds with their identifiers, values and levels, together with the functions
 * that synthesise them. Building the list makes no audio: each entry holds callables, and a sound
 * comes into being when one of them is called. One() wraps a single effect, while Many() gives a
 * group several variants by passing the variant number to the same effect.
 */
#include "tools/synth/Catalogue.h"

#include <cctype>

#include "tools/synth/Effects.h"

namespace synth {
namespace {

using Maker = std::function<Sound()>;

// The braces follow the field order of CatalogueEntry, where loop comes before the peak, although
// the parameters here have them the other way round.
CatalogueEntry One(std::string id, int value, Maker make, double peak = -1.0, bool loop = false) {
  return {std::move(id), value, loop, peak, {std::move(make)}};
}

CatalogueEntry Many(std::string id, int value, int count, const std::function<Sound(int)>& make, double peak = -1.0) {
  CatalogueEntry entry{std::move(id), value, false, peak, {}};
  // Each callable owns a copy of make and of its number. References would dangle, since make is
  // often a temporary converted from a plain function and the counter ends with the loop. A count
  // of 3 gives make(0), make(1) and make(2).
  for (int variant = 0; variant < count; ++variant) entry.variants.push_back([make, variant] { return make(variant); });
  return entry;
}

}  // namespace

Catalogue GameSounds() {
  using namespace effects;
  Catalogue catalogue;
  // The values run from 0 to 28 without a gap, in SoundId order, so an entry's place equals its
  // value. Where no peak is given, -1 dB applies; the burning ambience rises from -8 to -4 dB over
  // its three stages.
  catalogue.sounds = {
      One("ZUNKAROOKEN_LAUNCH", 0, LauncherWhoosh),
      One("TRIGGER_PICK_UP", 1, TriggerPickUp, -3.0),
      One("PANDA_SHRINK", 2, PandaShrink, -3.0),
      One("PANDA_GROW", 3, PandaGrow, -3.0),
      One("COUNTDOWN_NUMBER", 4, CountdownNumber, -4.0),
      One("COUNTDOWN_GO", 5, CountdownGo, -3.0),
      One("EASTER_EGG_1", 6, Duck),
      One("EASTER_EGG_2", 7, DucksChase),
      One("EASTER_EGG_3", 8, DragonChasesDucks),
      One("EASTER_EGG_4", 9, BigDragonChase),
      One("EASTER_EGG_5", 10, DucksChaseDragons),
      One("EASTER_EGG_6", 11, Tiger),
      One("EASTER_EGG_7", 12, MonkeyKing),
      One("EASTER_EGG_DOPPELGANGER", 13, Doppelganger, -2.0),
      One("DAY_AMBIENT", 14, DayAmbience, -6.0, true),
      One("NIGHT_AMBIENT", 15, NightAmbience, -6.0, true),
      One("SMOKING_ZUNKAROO", 16, Smouldering, -6.0, true),
      One("BURNING_ZUNKAROO_START", 17, LeafIgnite, -2.0),
      One("BURNING_ZUNKAROO_FINISH", 18, LeafPop, -2.0),
      One("ERUPTION_STAGE_1", 19, [] { return Eruption(0); }),
      One("ERUPTION_STAGE_2", 20, [] { return Eruption(1); }),
      One("ERUPTION_STAGE_3", 21, [] { return Eruption(2); }),
      One("ERUPTION_FINAL_LOOP", 22, EruptionFlames, -3.0, true),
      One(
          "BURNING_AMBIENCE_1", 23, [] { return BurningAmbience(0); }, -8.0, true),
      One(
          "BURNING_AMBIENCE_2", 24, [] { return BurningAmbience(1); }, -6.0, true),
      One(
          "BURNING_AMBIENCE_3", 25, [] { return BurningAmbience(2); }, -4.0, true),
      One("CLOUDS_ARRIVE", 26, CloudsArrive, -2.0),
      One("COIN", 27, Coin, -4.0),
      One("SOUND_ACTIVE", 28, SoundActive, -4.0),
  };
  // Groups are numbered from 0 again, so a value identifies a sound only together with the list it
  // is in.
  catalogue.groups = {
      Many("ZUNKAROO_BENDS", 0, 4, StalkCreak, -4.0),
      Many("DEATH_VOICE", 1, 3, PandaDeathVoice, -2.0),
      Many("DEATH_NO_VOICE", 2, 3, DeathThud, -2.0),
      Many("UI_CLICK", 3, 3, UiClick, -6.0),
      Many("EARN_HAT", 4, 3, EarnHat, -3.0),
      Many("HAT_IMPACT", 5, 3, HatImpact, -2.0),
      Many("ROCK_DESTROYED", 6, 4, RockShatter, -2.0),
      Many("ROCKET_LAUNCH", 7, 3, RocketLaunch, -2.0),
      Many("ZUNKABOOM", 8, 3, Explosion, -1.0),
      Many("SCARED_ACTION_PHASE", 9, 3, PandaScared, -2.0),
      Many("ROOSTER", 10, 3, Rooster, -2.0),
      Many("LIGHTNING", 11, 3, Thunder, -1.0),
      Many("GONG", 12, 3, Gong, -2.0),
  };
  return catalogue;
}

std::string VariantFileName(const std::string& id, int variant) {
  std::string name;
  // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
  // hence the cast to unsigned char.
  for (char c : id) name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  name += '_';
  // Variant 0 gives 'a' and 25 gives 'z', so numbers outside that range yield no letter; the
  // groups above go up to 'd'.
  name += static_cast<char>('a' + variant);
  return name + ".wav";
}

}  // namespace synth
