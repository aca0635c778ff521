// The one unit that differs between the programs of a build: compiled on its own into each, it
// tells where that program keeps its data (ZADUDEDED_DATA_IN_USER_FOLDER: the user's data
// folder, as an installed program must). Every other object is shared, so a Windows build makes
// the portable plet.exe and the installer's from the same objects.
#include "platform/data_folder.h"

namespace zd {

DataLocation built_data_location() {
#ifdef ZADUDEDED_DATA_IN_USER_FOLDER
    return DataLocation::UserFolder;
#else
    return DataLocation::BesideProgram;
#endif
}

}  // namespace zd
