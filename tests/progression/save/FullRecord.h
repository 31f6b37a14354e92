#pragma once

#include "progression/save/SaveData.h"

// A record with every field away from its default: all characters and 66 costumes owned in a mixed order,
// repeat counts for all, 45 achievement flags, eleven tutorials, 20 friends with non-ASCII names.
// The mono peer (peer/SavePeer.cs) builds the same record.
SaveData FullRecord();
