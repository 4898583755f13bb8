#include "common/windows/logo_window.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "common/constants.h"
#include "common/windows/logo_picture.h"
#include "common/windows/logo_upload.h"
#include "common/windows/message_window.h"
#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "platform/desktop/qt_text.h"
#include "platform/folders.h"

namespace zandor {
namespace {

/// A report logo is kept as a JPEG image, so the user gets to see what that does to the picture.
QPixmap throughJpeg(const QImage& picture) {
    QBuffer jpeg;
    picture.save(&jpeg, "jpeg", 90);
    return QPixmap::fromImage(QImage::fromData(jpeg.data()));
}

QPlainTextEdit* newStatusMemo() {
    auto* memo = named<QPlainTextEdit>("StatusMemo");
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette colours = memo->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    memo->setPalette(colours);
    return memo;
}

TFormMSG* newMessageWindow(QWidget& owner, const StartProgress& say) {
    if (say)
        say("Criando form MSG");
    return new TFormMSG(&owner);
}

}  // namespace

TFLogoUpload::TFLogoUpload(QWidget* parent, const StartProgress& say)
    : QDialog(parent),
      Image1(newLogoFrame("Image1")),
      btnAbrir(named<QPushButton>("btnAbrir", "Abrir logo")),
      btnUpload(named<QPushButton>("btnUpload", "Registrar imagem no servidor")),
      StatusMemo(newStatusMemo()),
      FormMSG(newMessageWindow(*this, say)),
      commands_(new QWidget) {
    setObjectName("FLogoUpload");
    setWindowTitle(UnitConst::kMakerFolder + QString("Logomarca da empresa"));
    // Some window managers keep a modal window, as this one is, above even its own tool windows.
    FormMSG->setWindowFlag(Qt::WindowStaysOnTopHint);
    btnAbrir->setEnabled(false);
    btnUpload->setEnabled(false);
    connect(btnAbrir, &QPushButton::clicked, this, guarded(this, [this] { btnAbrirClick(); }));
    connect(btnUpload, &QPushButton::clicked, this, guarded(this, [this] { btnUploadClick(); }));
    layOut();
}

void TFLogoUpload::layOut() {
    auto* commandRow = new QHBoxLayout(commands_);
    commandRow->setContentsMargins({});
    commandRow->addWidget(btnAbrir);
    commandRow->addWidget(btnUpload);

    auto* close = named<QPushButton>("Button2", "Fechar");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commands_);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Image1, 0, Qt::AlignHCenter);
    page->addLayout(buttons);
    page->addWidget(StatusMemo);
    resize(600, 330);
}

void TFLogoUpload::SetResultLogoUpload(int result) {
    FResultLogoUpload = result;
    if (result == kLogoUploaded)
        addLine("Fazendo download da logo processada...");
}

void TFLogoUpload::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    commands_->setEnabled(false);
    // A moment later, so that the message window comes up over this one.
    stateRequest_.post(guarded(this, [this] { CheckLogoStatus(); }));
}

void TFLogoUpload::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    stateRequest_.cancel();
    FormMSG->close();
}

void TFLogoUpload::CheckLogoStatus() {
    FormMSG->SetMSG("Verificando logomarca registrada no servidor");
    FormMSG->show();

    const auto progress = [this](std::int64_t received, std::int64_t expected) {
        const int percent = expected > 0 ? static_cast<int>(100 * received / expected) : 0;
        stateRequest_.post([this, percent] { FormMSG->SetPB(percent); });
    };
    stateRequest_.start(
        [progress, server = MakerServer::fromInstallation(),
         account = installationAccount()](const auto& stop) {
            return requestLogoState({server.logoStateUrl(), server.connection, stop, progress}, account);
        },
        [this](const auto& result) { showLogoStatus(result); });
}

void TFLogoUpload::showLogoStatus(const std::shared_future<int>& result) {
    FormMSG->SetPB(0);
    FormMSG->close();

    int answer = kNoLogoAnswer;
    runGuarded(
        this, [&] { answer = result.get(); },
        [](QWidget* owner, const std::exception& error) { showMessage(owner, describeException(error)); });
    lines_.clear();
    apply(stateVerdict(answer));
    commands_->setEnabled(true);
}

void TFLogoUpload::btnAbrirClick() {
    if (LoadAndFitLogo())
        addLine("Tratamanto da logomarca concluido!");
}

bool TFLogoUpload::LoadAndFitLogo() {
    btnUpload->setEnabled(false);
    const QString chosen = QFileDialog::getOpenFileName(this, {}, {}, "Bitmaps (*.bmp)");
    if (chosen.isEmpty())
        return false;

    const QImage picture = loadBitmap(toPath(chosen));
    if (picture.isNull()) {
        showError(this, "Erro", "A imagem selecionada não é um Bitmap válido!");
        return false;
    }

    const QImage fitted = fittedLogo(picture);
    fittedLogo_ = platform::GetTempFolder() / "logoupload.tmp";
    platform::replaceFile(fittedLogo_, bitmapFileOf(fitted));
    Image1->setPixmap(throughJpeg(fitted));
    btnUpload->setEnabled(true);
    return true;
}

void TFLogoUpload::btnUploadClick() {
    lines_.clear();
    auto* LogoUpload =
        new TLogoUpload(MakerServer::fromInstallation(), installationAccount(), fittedLogo_, this);
    connect(LogoUpload, &TLogoUpload::AddStatusLine, this, &TFLogoUpload::addLine);
    connect(LogoUpload, &TLogoUpload::MarkUploadDone, this, [this] { SetResultLogoUpload(kLogoUploaded); });
    connect(LogoUpload, &TLogoUpload::answered, this, &TFLogoUpload::apply);
    LogoUpload->start();
}

void TFLogoUpload::apply(const LogoVerdict& verdict) {
    using enum LogoVerdict::Effect;
    if (verdict.effect == AllowOpening)
        btnAbrir->setEnabled(true);
    if (verdict.effect == ForbidOpening || verdict.effect == ForbidBoth)
        btnAbrir->setEnabled(false);
    if (verdict.effect == ForbidUpload || verdict.effect == ForbidBoth)
        btnUpload->setEnabled(false);
    addLine(verdict.text);
}

// From a list, because the memo by itself cannot tell no line from one empty line.
void TFLogoUpload::addLine(const QString& line) {
    lines_.append(line);
    StatusMemo->setPlainText(lines_.join('\n'));
    StatusMemo->moveCursor(QTextCursor::End);
    StatusMemo->moveCursor(QTextCursor::StartOfLine);
}

}  // namespace zandor
