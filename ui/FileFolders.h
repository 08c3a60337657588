#pragma once

// Where the open and save dialogs start: the user's documents folder the first time, then
// the folder of the last file chosen in this run. Never the journal's own folder, which the
// user does not keep files in.
#include <QString>

namespace cumulet::FileFolders {

QString startFolder();
// The bare file name in the start folder; a name with a folder stays as it is.
QString suggested(const QString& fileName);
// Notes the folder of a file the user chose.
void remember(const QString& chosenFile);

} // namespace cumulet::FileFolders
