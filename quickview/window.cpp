#include "quickview/window.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "design/design_view.h"
#include "platform/desktop/qt_text.h"
#include "platform/desktop/shell.h"
#include "platform/folders.h"
#include "quickview/association.h"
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

}  // namespace

TftsEmb::TftsEmb(DesignRecords& records)
    : view_(named<TtsEmb>("tsEmb1", records)), slideTimer_(named<QTimer>("TimerSlide", this)) {
    setObjectName("ftsEmb");
    setWindowTitle(kQuickviewTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(hiddenTopPanel());
    layout->addWidget(view_);
    resize(646, 412);

    addPopupMenu();
    connect(view_, &TtsEmb::OnDblClick, this, [this] { platform::openWithDesktop(toPath(fileName_)); });
    slideTimer_->setInterval(kTick);
    connect(slideTimer_, &QTimer::timeout, this, &TftsEmb::TimerSlideTimer);
}

void TftsEmb::addPopupMenu() {
    auto* menu = named<QMenu>("PopupMenu1", this);
    const auto addItem = [this, menu](const QString& name, const QString& caption, auto work) {
        auto* item = named<QAction>(name, caption, menu);
        menu->addAction(item);
        connect(item, &QAction::triggered, this, guarded(this, work));
    };
    addItem("pmAbriLA", "Abrir Local do Arquivo", [this] {
        if (!fileName_.isEmpty())
            platform::showInFileManager(toPath(fileName_));
    });
    addItem("DefinircomopadroparavisualizararquivosPESeDST1",
            "Definir como padrão para visualizar arquivos .PES e .DST",
            [] { RegisterFileAssociation(platform::programFile()); });

    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, menu,
            [this, menu](QPoint place) { menu->popup(view_->mapToGlobal(place)); });
}

void TftsEmb::FormShow(const QString& design) {
    if (!platform::fileExists(toPath(design)))
        return;
    const Path file = std::filesystem::absolute(toPath(design));
    folder_ = file.parent_path();
    FillFileList();
    SetFileName(toText(folder_ / file.filename()));
    SetPosition(placeOf(toText(file.filename()), names_));
}

void TftsEmb::keyPressEvent(QKeyEvent* event) {
    slideTimer_->stop();
    switch (event->key()) {
        case Qt::Key_F9:
            view_->Rotate90();
            break;
        case Qt::Key_F10:
            slideTimer_->start();
            break;
        case Qt::Key_Escape:
            close();
            break;
        case Qt::Key_Home:
            SetPosition(0);
            break;
        case Qt::Key_End:
            SetPosition(static_cast<int>(names_.size()) - 1);
            break;
        case Qt::Key_Left:
            SetPosition(position_ - 1);
            break;
        case Qt::Key_Right:
            SetPosition(position_ + 1);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void TftsEmb::FillFileList() {
    runGuarded(
        this, [this] { names_ = ListFolderFiles(folder_, "*.dst;*.pes"); }, showExceptionBox);
}

bool TftsEmb::IsValidIndex(int index) const {
    return index >= 0 && index < names_.size();
}

void TftsEmb::SetFileName(const QString& fileName) {
    if (fileName == fileName_ || !platform::fileExists(toPath(fileName)))
        return;
    fileName_ = fileName;
    runGuarded(this, [this] { view_->SetFileName(fileName_); });
}

void TftsEmb::SetPosition(int position) {
    if (position == position_ || !IsValidIndex(position))
        return;
    position_ = position;
    SetFileName(toText(folder_ / toPath(names_[position])));
    setWindowTitle(fileName_);
}

void TftsEmb::TimerSlideTimer() {
    if (++ticks_ < kTicksPerSlide)
        return;
    ticks_ = 0;
    if (IsValidIndex(position_ + 1))
        SetPosition(position_ + 1);
    else
        slideTimer_->stop();
}

}  // namespace zandor
