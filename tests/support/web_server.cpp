#include "tests/support/web_server.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "platform/desktop/qt_text.h"
#include "platform/ini_file.h"
#include "tests/support/home.h"
#include "tests/support/json_lines.h"
#include "tests/support/locations.h"

namespace zandor::test {
namespace {

WebRequest requestIn(const QJsonObject& line) {
    WebRequest request{line["secure"].toBool(), textIn(line["method"]), textIn(line["target"]),
                       textMapIn(line["headers"])};
    for (const QJsonValue part : line["parts"].toArray())
        request.parts.push_back({textIn(part["name"]), base64In(part["content"]), textIn(part["fileName"])});
    return request;
}

}  // namespace

WebServer::WebServer(const ServerIdentity& identity)
    : process_("/usr/bin/python3", {toText(sourceFile("tests/support/web_server.py")), toText(folder_.path()),
                                    toText(identity.certificate), toText(identity.key)}),
      host_("127.0.0.1:" + process_.nextLine().toStdString()) {
    saveScript();
    writeFile(folder_.path() / "requests.jsonl", "");
}

void WebServer::answer(const std::string& target, const std::vector<WebAnswer>& answers) {
    QJsonArray list;
    for (const WebAnswer& answer : answers) {
        list.append(
            QJsonObject{{"body", QString::fromLatin1(QByteArray::fromStdString(answer.body).toBase64())},
                        {"status", answer.status},
                        {"location", QString::fromStdString(answer.location)},
                        {"manner", answer.manner}});
    }
    script_[QString::fromStdString(target)] = QJsonObject{{"id", ++scripts_}, {"answers", list}};
    saveScript();
}

void WebServer::release() {
    writeFile(folder_.path() / "released", "");
}

std::vector<WebRequest> WebServer::requests() const {
    std::vector<WebRequest> requests;
    for (const QJsonObject& line : readJsonLines(folder_.path() / "requests.jsonl"))
        requests.push_back(requestIn(line));
    return requests;
}

void WebServer::saveScript() const {
    platform::replaceFile(folder_.path() / "script.json",
                          asBytes(QJsonDocument(script_).toJson().toStdString()));
}

MakerSite::MakerSite() : WebServer(issue()) {
    trustInInstallation();
    platform::installationSettings().writeText("server", "host", host());
}

}  // namespace zandor::test
