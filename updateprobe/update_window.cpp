#include "updateprobe/update_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "common/controls/panels.h"
#include "common/windows/messages.h"
#include "common/windows/widgets.h"
#include "platform/file_version.h"
#include "updateprobe/setup_file.h"

namespace zandor {
namespace {

constexpr int kBarSteps = 1000;  // a byte count need not fit the bar's int

QLabel* newValueLabel(const QString& name) {
    auto* label = named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // One line, whatever the server sends.
    label->setFixedHeight(label->fontMetrics().height());
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

void hideInPlace(QWidget& widget) {
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
    widget.hide();
}

}  // namespace

TFupdateprobe::TFupdateprobe(Common folders, MakerServer server, platform::OnlineTest online)
    : QWidget(nullptr, Qt::Dialog),
      folders_(std::move(folders)),
      server_(std::move(server)),
      online_(std::move(online)),
      BuidInstalada(newValueLabel("BuidInstalada")),
      BuildAtual(newValueLabel("BuildAtual")),
      msgConsultando(named<QLabel>("msgConsultando", "Consultando versão no servidor, aguarde...")),
      Label1(named<QLabel>("Label1")),
      pbFile(named<QProgressBar>("pbFile")),
      btnDownload(named<QPushButton>("btnDownload", "Baixar")),
      btnExit(named<QPushButton>("btnExit", "Sair")) {
    setObjectName("Fupdateprobe");
    setWindowTitle("Tarvo - Zandor View [ Atualização ]");
    connect(btnDownload, &QPushButton::clicked, this, &TFupdateprobe::btnDownloadClick);
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
    layOut();
    centreOn(*this, nullptr);
}

QWidget* TFupdateprobe::newVersionBox() {
    auto* box = new TtsCPanel;
    box->SetBevelOuter(bvNone);
    box->SetColor(palette().color(QPalette::Light));
    auto* rows = new QGridLayout(box);
    rows->addWidget(new QLabel("Versão instalada:"), 0, 0);
    rows->addWidget(BuidInstalada, 0, 1);
    rows->addWidget(new QLabel("Versão atual:"), 1, 0);
    rows->addWidget(BuildAtual, 1, 1);
    rows->setColumnStretch(1, 1);
    return box;
}

void TFupdateprobe::layOut() {
    hideInPlace(*msgConsultando);
    hideInPlace(*pbFile);
    pbFile->setTextVisible(false);
    pbFile->setFixedHeight(pbFile->fontMetrics().height());

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnDownload);
    buttons->addWidget(btnExit);

    auto* page = new QGridLayout(this);
    page->setVerticalSpacing(3);
    page->addWidget(newVersionBox(), 0, 0);
    page->addLayout(buttons, 0, 1);
    page->addWidget(msgConsultando, 1, 0, 1, 2);
    page->addWidget(pbFile, 2, 0, 1, 2);
    page->addWidget(Label1, 3, 0, 1, 2);
    page->setColumnStretch(0, 1);
    setFixedSize(QSize(422, 128).expandedTo(minimumSizeHint()));
}

void TFupdateprobe::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() ||
        QApplication::activeModalWidget() != nullptr)
        return;
    // Coming back from an error box must not repeat the request, or the box would never stay away.
    if (!std::exchange(awayAtOwnBox_, false))
        FormActivate();
}

// Until both versions have been read, each activation tries again: the viewer may have been installed
// meanwhile, or the server come back.
void TFupdateprobe::FormActivate() {
    if (versionsKnown_ || versionCheck_.running())
        return;
    const std::string Installed = platform::GetFileVersionText(folders_.installed("stitchview"));
    // Whatever the server does, the user sees what is installed.
    BuidInstalada->setText(QString::fromStdString(Installed));
    // Without a server, asking again would only bring back the same box.
    if (!std::exchange(askedOnce_, true) || !server_.host.empty())
        CheckServerVersion(Installed);
}

void TFupdateprobe::CheckServerVersion(const std::string& Installed) {
    versionCheck_.start(
        [this](const std::stop_token& stop) {
            if (setupAnswers(stop))
                versionCheck_.post([this] { msgConsultando->show(); });
            return httpGet({server_.VersionIniUrl(), server_.connection, stop});
        },
        [this, Installed](const auto& published) {
            msgConsultando->hide();
            attempt([&] {
                BuildAtual->setText(QString::fromStdString(published.get()));
                versionsKnown_ = !Installed.empty();
            });
        });
}

void TFupdateprobe::btnDownloadClick() {
    if (download_.running())
        return;
    download_.start([this](const std::stop_token& stop) { return download(stop); },
                    [this](const auto& SetupFile) {
                        showDownloading(false);
                        attempt([&] { finishDownload(SetupFile.get()); });
                    });
}

void TFupdateprobe::finishDownload(const std::optional<Path>& SetupFile) {
    if (!SetupFile)
        return;
    startSetup(*SetupFile);
    Label1->setText("Download Concluído!");
}

void TFupdateprobe::showProgress(std::int64_t received, std::int64_t expected) {
    pbFile->setMaximum(expected > 0 ? kBarSteps : 0);
    if (expected > 0)
        pbFile->setValue(static_cast<int>(kBarSteps * received / expected));
}

void TFupdateprobe::showDownloading(bool running) {
    btnDownload->setEnabled(!running);
    btnExit->setEnabled(!running);
    pbFile->reset();
    pbFile->setVisible(running);
    Label1->setText(running ? "Download em andamente, espere!" : "");
}

void TFupdateprobe::attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        awayAtOwnBox_ = true;
        showStandardError(this, error);
    }
}

bool TFupdateprobe::setupAnswers(const std::stop_token& stop) const {
    return online_() && CheckUrl({server_.SetupUrl(), server_.connection, stop});
}

std::optional<Path> TFupdateprobe::download(const std::stop_token& stop) {
    if (!setupAnswers(stop))
        return std::nullopt;
    download_.post([this] { showDownloading(true); });
    return downloadSetup({server_.SetupUrl(), server_.connection, stop, [this](auto received, auto expected) {
                              download_.post([=, this] { showProgress(received, expected); });
                          }});
}

}  // namespace zandor
