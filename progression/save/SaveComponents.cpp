/*
 * Binds the SaveManager type to its scene name in the component registry.
 */
#include "progression/save/SaveComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "progression/save/SaveManager.h"

void RegisterSaveComponents() { engine::ComponentRegistry::Register<SaveManager>("SaveManager"); }
