// A second program on the installed database. It does what each line of its input says, and answers a line:
//   price <text>   posts that price per thousand stitches
//   read           reads that price anew
//   hold <SQL>     runs the statement and keeps its transaction open until the next line
#include <iostream>

#include <QCoreApplication>

#include "common/data/local_database.h"
#include "tests/support/installation.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    zandor::TfbDM fbDM;
    zandor::test::connect(fbDM.Conexao);
    fbDM.openForSettings();

    for (std::string command, argument; std::cin >> command && std::getline(std::cin, argument);) {
        if (command == "price") {
            fbDM.Precos_base.edit();
            fbDM.Precos_basePRECO_MIL_PONTOS.set(QString::fromStdString(argument));
            fbDM.Precos_base.post();
        } else if (command == "hold") {
            fbDM.Conexao.transact([&] {
                fbDM.Conexao.execute(QString::fromStdString(argument));
                std::cout << "holding" << std::endl;
                std::getline(std::cin, command);
            });
        } else {
            fbDM.Precos_base.refresh();
        }
        std::cout << fbDM.Precos_basePRECO_MIL_PONTOS.text().toStdString() << std::endl;
    }
}
