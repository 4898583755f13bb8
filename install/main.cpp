#include <iostream>

#include <QCoreApplication>

#include "install/installer.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: zandor-install <folder of the programs>\n";
        return 2;
    }
    try {
        const zandor::Common folders = zandor::installSuite(argv[1]);
        zandor::installMenuEntries(folders);
        std::cout << "Installed. The shop's data and settings are in " << folders.CommonDataDir << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zandor-install: " << error.what() << '\n';
        return 1;
    }
}
