#pragma once
// Skins: Qt style sheets in the Skins folder; the one named in the installation's
// settings is applied to every window. The program brings its default, "green.qss".
#include <QString>

namespace app {

inline const QString kDefaultSkin = QStringLiteral("green.qss");

// Copies the default skin into Skins/ when it is not there.
void installDefaultSkin();

// The skin of this start: the stored name, or the default (then stored) when the name
// is blank, unsafe or names no file of the Skins folder (a link leading out of it names
// none). Returns the full path, or "" when no skin file exists at all.
QString chooseSkin();

// The style sheet in a skin file ("" when it cannot be read).
QString readSkin(const QString& path);

// The name, relative to the Skins folder, of a file chosen to be the skin; "" when the
// file does not lie directly in that folder (a skin path never leaves it).
QString skinNameOf(const QString& chosenPath);

// Makes a file chosen from the Skins folder the skin: stored for the next start and set
// as g_strSkinPath, which every window opened from now on applies. False (nothing
// changes) when the file lies elsewhere.
bool useSkin(const QString& chosenPath);

}  // namespace app
