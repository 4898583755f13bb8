#include "common/windows/application.h"
#include "design/records.h"
#include "quickview/window.h"

int main(int argc, char** argv) {
    const zandor::Application application(argc, argv);
    zandor::DesignRecords records;
    zandor::TftsEmb window(records);
    window.show();
    window.FormShow(zandor::Application::firstArgument());
    return QApplication::exec();
}
