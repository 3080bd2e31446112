// Ties a main window's menu items and toolbar buttons to its target
// commands: each item and button runs its command, and is enabled exactly
// while the command has something to act on.
//
// Bound here: the four sorts of the "Ci&bles" menu and of the grid pop-up,
// "&Monter" and "&Descendre" with the line buttons, "&Début" to "&Fin" with
// the four target buttons, "Cou&per", "Supprimer" and "Sélectionner &tout"
// of both menus, "Ci&ble" of the text pop-up, and the enabling of
// "&Enregister" and its button and of both "E&xporter…" when there are
// targets. Not bound: the copies, which the window sends to the grid or to
// the text by the focus; the cut, delete and select-all enabling by the
// focus, which is the window's; and the two open commands, which stay
// disabled until something carries them out.
#pragma once

namespace varlo {

struct MainMenus;
class MainToolbar;
class TargetCommands;

void BindTargetCommands(TargetCommands& commands, const MainMenus& menus, MainToolbar& toolbar);

}  // namespace varlo
