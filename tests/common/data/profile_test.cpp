#include "common/data/profile.h"

#include <gmock/gmock.h>

#include <QImage>

#include "common/data/remote_database.h"
#include "platform/desktop/qt_text.h"
#include "platform/ini_file.h"
#include "tests/support/home.h"
#include "tests/support/installation.h"
#include "tests/support/processes.h"

namespace zandor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Profile, IsOneRowFromTheInstallationsSettings) {
    test::install();
    TDME DME;
    DME.AddEmitente();
    EXPECT_EQ(DME.Emitente_.field("FANTASIA").text(), "Ateliê Exemplo");
    EXPECT_EQ(DME.Emitente_.field("NUMERO").text(), "120");

    platform::installationSettings().write("profile",
                                           {{"NUMERO", "0"}, {"account", "77"}, {"login", "joão"}});
    DME.AddEmitente();
    EXPECT_EQ(DME.Emitente_.rowCount(), 1);
    EXPECT_EQ(DME.Emitente_.field("NUMERO").text(), "S/N");
    EXPECT_EQ(DME.Emitente_.field("ID").integer(), 77);
    EXPECT_EQ(installationAccount().login, "joão");
}

TEST(Profile, NamesAMissingFieldAndStillOffersTheOthers) {
    test::install();
    platform::installationSettings().writeText("profile", "CEP", "");
    TDME DME;
    EXPECT_THAT([&] { DME.AddEmitente(); },
                ThrowsMessage<DatabaseError>(
                    AllOf(HasSubstr("'CEP' deve ter um valor"), HasSubstr("installation.ini"))));
    EXPECT_EQ(DME.Emitente_.field("UF").text(), "SP");
}

TEST(Profile, KeepsOneReportLogoWhichABadFileDoesNotReplace) {
    const Path logo = test::home() / "logo.jpg";
    QImage picture(42, 13, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(toText(logo)));

    TDME DME;
    DME.imgSistema.open();
    for (int i = 0; i < 3; ++i)
        DME.imgSistema.append();
    DME.Grava_Imagem_JPEG(logo);
    EXPECT_THROW(DME.Grava_Imagem_JPEG(test::home() / "missing.jpg"), FileError);
    EXPECT_THROW(DME.Grava_Imagem_JPEG(test::writeFile("text.jpg", "no picture")), DatabaseError);

    EXPECT_EQ(DME.imgSistema.rowCount(), 1);
    EXPECT_EQ(QImage::fromData(DME.imgSistema.field("ImgRelatorio").bytes(), "JPEG").size(), picture.size());
}

TEST(RemoteModule, TakesItsSettingsAndStaysClosed) {
    EXPECT_THROW(TDM().MyC.open(), DatabaseError);
    platform::installationSettings().write("remote", {{"server", "127.0.0.1"}, {"user", "loja"}});
    const TDM DM;
    EXPECT_EQ(DM.MyC.server, "127.0.0.1");
    EXPECT_EQ(DM.MyC.userName, "loja");
    EXPECT_FALSE(DM.MyC.isOpen());
}

}  // namespace
}  // namespace zandor
