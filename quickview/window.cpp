#include "quickview/window.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include "common/association.h"
#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "design/design_view.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/shell.h"
#include "platform/folders.h"
#include "quickview/folder_list.h"

namespace zandor {
namespace {

constexpr std::chrono::milliseconds kTick{1000};
constexpr int kTicksPerSlide = 4;

QWidget* hiddenTopPanel() {
    auto* panel = named<QWidget>("Panel1");
    (new QVBoxLayout(panel))->addWidget(named<QWidget>("Panel2"));
    panel->setFixedHeight(25);
    panel->hide();
    return panel;
}

/// The name as it is spelt goes first, since a folder may hold others that differ in letter case only.
int placeOf(const QString& name, const QStringList& names) {
    const auto sensitivity = names.contains(name) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const auto found = std::ranges::find_if(
        names, [&](const QString& listed) { return listed.compare(name, sensitivity) == 0; });
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void DefinircomopadroparavisualizararquivosPESeDST1Click() {
    RegisterFileAssociation(platform::programFile());
}

}  // namespace

TftsEmb::TftsEmb(DesignRecords& records)
    : tsEmb1(named<TtsEmb>("tsEmb1", records)), TimerSlide(named<QTimer>("TimerSlide", this)) {
    setObjectName("ftsEmb");
    setWindowTitle(kQuickviewTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(hiddenTopPanel());
    layout->addWidget(tsEmb1);
    resize(646, 412);

    addPopupMenu();
    connect(tsEmb1, &TtsEmb::OnDblClick, this, &TftsEmb::tsEmb1DblClick);
    TimerSlide->setInterval(kTick);
    connect(TimerSlide, &QTimer::timeout, this, &TftsEmb::TimerSlideTimer);
}

void TftsEmb::addPopupMenu() {
    auto* menu = named<QMenu>("PopupMenu1", this);
    const auto addItem = [this, menu](const QString& name, const QString& caption, auto work) {
        auto* item = named<QAction>(name, caption, menu);
        menu->addAction(item);
        connect(item, &QAction::triggered, this, guarded(this, work));
    };
    addItem("pmAbriLA", "Abrir Local do Arquivo", [this] { pmAbriLAClick(); });
    addItem("DefinircomopadroparavisualizararquivosPESeDST1",
            "Definir como padrão para visualizar arquivos .PES e .DST",
            DefinircomopadroparavisualizararquivosPESeDST1Click);

    tsEmb1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tsEmb1, &QWidget::customContextMenuRequested, menu,
            [this, menu](QPoint place) { menu->popup(tsEmb1->mapToGlobal(place)); });
}

void TftsEmb::FormShow(const QString& design) {
    if (!platform::fileExists(toPath(design)))
        return;
    const Path file = std::filesystem::absolute(toPath(design));
    PathName = file.parent_path();
    FillFileList();
    SetFileName(toText(PathName / file.filename()));
    SetPosition(placeOf(toText(file.filename()), FileLista));
}

void TftsEmb::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event->key());
}

void TftsEmb::FormKeyDown(int key) {
    TimerSlide->stop();
    switch (key) {
        case Qt::Key_F9:
            tsEmb1->Rotate90();
            break;
        case Qt::Key_F10:
            TimerSlide->start();
            break;
        case Qt::Key_Escape:
            close();
            break;
        case Qt::Key_Home:
            SetPosition(0);
            break;
        case Qt::Key_End:
            SetPosition(static_cast<int>(FileLista.size()) - 1);
            break;
        case Qt::Key_Left:
            SetPosition(FPosition - 1);
            break;
        case Qt::Key_Right:
            SetPosition(FPosition + 1);
            break;
        default:
            break;
    }
}

void TftsEmb::FillFileList() {
    runGuarded(
        this, [this] { FileLista = ListFolderFiles(PathName, "*.dst;*.pes"); }, showExceptionBox);
}

bool TftsEmb::IsValidIndex(int index) const {
    return index >= 0 && index < FileLista.size();
}

void TftsEmb::SetFileName(const QString& fileName) {
    if (fileName == FFileName || !platform::fileExists(toPath(fileName)))
        return;
    FFileName = fileName;
    runGuarded(this, [this] { tsEmb1->SetFileName(FFileName); });
}

void TftsEmb::SetPosition(int position) {
    if (position == FPosition || !IsValidIndex(position))
        return;
    FPosition = position;
    SetFileName(toText(PathName / toPath(FileLista[position])));
    setWindowTitle(shownText(FFileName));
}

void TftsEmb::tsEmb1DblClick() {
    platform::openWithDesktop(toPath(FFileName));
}

void TftsEmb::pmAbriLAClick() {
    if (!FFileName.isEmpty())
        platform::showInFileManager(toPath(FFileName));
}

void TftsEmb::TimerSlideTimer() {
    if (++iTime < kTicksPerSlide)
        return;
    iTime = 0;
    if (IsValidIndex(FPosition + 1))
        SetPosition(FPosition + 1);
    else
        TimerSlide->stop();
}

}  // namespace zandor
