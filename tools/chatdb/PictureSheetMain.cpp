// zv_picture_sheet: describes a folder of pictures as a picture sheet the game looks up by name.
//
//   zv_picture_sheet <picture folder> <file prefix> <sheet.xml>
#include <iostream>
#include <string>

#include "tools/chatdb/AtomicFile.h"
#include "tools/chatdb/PictureLookup.h"
#include "tools/chatdb/PictureSheet.h"

int main(int argc, char** argv) {
    using namespace zv::chatdb;
    if (argc != 4) {
        std::cerr << "usage: zv_picture_sheet <picture folder> <file prefix> <sheet.xml>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<std::string> names = PictureSheet::namesIn(folder);

    bool broken = false;
    for (const std::string& name : names) {
        // The build names each PNG after the source's stem up to its first dot.
        if (!PictureLookup::isPictureName(name)) {
            std::cerr << (folder / name).string()
                      << ": error: a picture name has no dots, folders or surrounding blanks\n";
            broken = true;
        }
    }
    if (broken) return 1;

    std::string error;
    if (!AtomicFile::writeIfChanged(argv[3], PictureSheet::render(names, argv[2]), error)) {
        std::cerr << "zv_picture_sheet: " << error << '\n';
        return 1;
    }
    return 0;
}
