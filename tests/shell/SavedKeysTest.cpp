// The names of the saved progress and the one way the game reaches the store.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/Preferences.h"
#include "shell/KeyTextos.h"
#include "shell/Preferencias.h"
#include "tests/platform/TempFolder.h"

namespace zv::test {
namespace {

// A saved value is found again by the exact text of its key, so changing one constant would cut
// players off from what they stored under the old text. Each text is therefore spelled out a
// second time here, and an edit on one side alone fails the test.
TEST(SavedKeys, KeyStringsAreExactlyThoseOnPlayersPhones) {
    const std::pair<const char*, const char*> keys[] = {
        {KeyTextos::ZV2_USER, "ZV_USER"},
        {KeyTextos::ENTRADILLA_KEY, "ZV2_INIT"},
        {KeyTextos::IDIOMA_KEY, "IDIOMA_SELECCIONADO"},
        {KeyTextos::GALERIA_DESBLOQUEO, "ZV2_GALERIA"},
        {KeyTextos::NOTAS_DESBLOQUEO, "ZV2_NOTAS"},
        {KeyTextos::DOCUMENTOS_DESBLOQUEO, "ZV2_DOCUMENTOS"},
        {KeyTextos::RECETAS_DESBLOQUEO, "ZV2_RECETAS"},
        {KeyTextos::MUSICA_DESBLOQUEO, "ZV2_MUSICA"},
        {KeyTextos::BOXTOBOX_DESBLOQUEO, "ZV2_DROPBOX"},
        {KeyTextos::TELEFONO_DESBLOQUEO, "ZV2_TELEFONO"},
        {KeyTextos::MAPS_DESBLOQUEO, "ZV2_MAPAS"},
        {KeyTextos::CORREO_DESBLOQUEO, "ZV2_CORREO"},
        {KeyTextos::INTERNET_DESBLOQUEO, "ZV2_INTERNET"},
        {KeyTextos::AJUSTES_TOGGLE_DATOS, "ZV2_Toggle"},
        {KeyTextos::AJUSTES_BLOQUEO_INTERNO_KEY, "ZV2_AJUSTES_INTERNO"},
        {KeyTextos::MUSICA_MOSTRAR_NOTIFIACION, "MOSTABLE_ZB2"},
        {KeyTextos::WITZAPP_MENSAJE_FINAL_KEY, "WITZAP_FINAL_KEY"},
        {KeyTextos::NOTAS_MANZANA_KEY, "MANZANOTA"},
        {KeyTextos::NOTAS_TAREAS_KEY, "TAREOTA"},
        {KeyTextos::CAMARA_PRIMERA_VEZ_KEY, "CAM_AVISO_INICIAL"},
        {KeyTextos::CAMARA_USAR_CAM, "USAR_CAMARA"},
        {KeyTextos::ZV2_FIN, "QT_GAMES_ZV2"},
    };
    // Holding std::string makes the set compare characters instead of addresses. Two constants
    // with the same text would collapse into one element and leave the set smaller than the table,
    // which matters because both would then read and overwrite the same saved value.
    std::set<std::string> distinct;
    for (const auto& [key, expected] : keys) {
        // Both sides are C strings, so STREQ is needed: EXPECT_EQ would compare the two pointers.
        EXPECT_STREQ(key, expected);
        distinct.insert(key);
    }
    EXPECT_EQ(distinct.size(), std::size(keys));
}

TEST(SavedKeys, StoreLinksAreThreeDifferentSecurePages) {
    // Duplicates merge in a set, so a size of 3 shows that no two links are equal.
    const std::set<std::string> links{KeyTextos::ANDROID_URL, KeyTextos::IOS_URL,
                                      KeyTextos::ZV3_URL};
    EXPECT_EQ(links.size(), 3u);
    // With a start position of 0, rfind can match only at the very beginning: it gives 0 for a
    // link with this prefix and npos for any other.
    for (const std::string& link : links)
        EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
}

// Gives each test its own store in a fresh folder and installs it behind the static Preferencias
// calls. install receives a raw pointer, while the fixture keeps the ownership.
class PreferenciasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store_ = std::make_unique<eng::Preferences>(eng::Preferences::open(folder_.path()));
        Preferencias::install(store_.get());
    }
    // The installed pointer is shared by the whole process and outlives the fixture, so it is
    // cleared here, before store_ is destroyed. Otherwise a later test could reach a dead store.
    void TearDown() override { Preferencias::install(nullptr); }

    // Reads the folder into a second, separate store, so a value found there must have reached the
    // disk and not just the memory of store_.
    eng::Preferences Reopened() const { return eng::Preferences::open(folder_.path()); }

    // Declared before store_ so that it is destroyed after it: the folder outlasts the store that
    // was opened on it.
    eng::testing::TempFolder folder_;
    std::unique_ptr<eng::Preferences> store_;
};

TEST_F(PreferenciasTest, AFlagIsOneAndOnDiskAtOnce) {
    EXPECT_FALSE(Preferencias::HasKey(KeyTextos::AJUSTES_TOGGLE_DATOS));
    ASSERT_TRUE(Preferencias::SetFlag(KeyTextos::AJUSTES_TOGGLE_DATOS));
    EXPECT_TRUE(Preferencias::HasKey("ZV2_Toggle"));
    EXPECT_FALSE(Preferencias::HasKey("zv2_toggle"));  // another key
    EXPECT_FALSE(store_->hasUnsavedChanges());
    const eng::Preferences again = Reopened();
    EXPECT_EQ(again.getInt("ZV2_Toggle"), 1);
}

TEST_F(PreferenciasTest, TheInstalledStoreIsTheOneInUse) {
    EXPECT_EQ(&Preferencias::get(), store_.get());
    ASSERT_TRUE(Preferencias::SetIntAndSave("update", 3));
    EXPECT_EQ(Reopened().getInt("update"), 3);
}

TEST_F(PreferenciasTest, StoredLanguageOutsideZeroAndOneIsSpanish) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {99, 0}};
    EXPECT_EQ(Preferencias::Idioma(), 0);  // nothing stored yet
    // Only a stored 1 reads as 1; for instance 2, -1 and 99 all give 0. Nothing is saved in the
    // loop, because Idioma sees the installed store's current value.
    for (const auto& [stored, expected] : cases) {
        store_->setInt(KeyTextos::IDIOMA_KEY, stored);
        EXPECT_EQ(Preferencias::Idioma(), expected) << stored;
    }
    // A text under the integer key also falls back to 0.
    store_->setString(KeyTextos::IDIOMA_KEY, "en");
    EXPECT_EQ(Preferencias::Idioma(), 0);
}

TEST(PreferenciasWithoutGame, WorksInMemoryAndSaysItDidNotSave) {
    // Cleared explicitly so that the result doesn't depend on which tests ran before. Without a
    // store the flag is still held in memory, and the false from SetFlag reports that it was not
    // saved.
    Preferencias::install(nullptr);
    EXPECT_FALSE(Preferencias::SetFlag("TOOL_FLAG"));
    EXPECT_TRUE(Preferencias::HasKey("TOOL_FLAG"));
    EXPECT_FALSE(Preferencias::get().isPersistent());
}

}  // namespace
}  // namespace zv::test
