#include "codecs/brother_threads.h"

#include <algorithm>

namespace zandor::codecs {
namespace {

constexpr BrotherThread kThreads[] = {
    {"Black", "Preto", {0, 0, 0}, 20, "5311"},
    {"White", "Branco", {240, 240, 240}, 29, "5310"},
    {"Red", "Vermelho", {237, 23, 31}, 5, "5208"},
    {"Pink", "Rosa", {249, 147, 188}, 43, "5004"},
    {"Deep Rose", "Rosa profundo", {246, 74, 138}, 25, "5582"},
    {"Flesh Pink", "Rosa Carne", {255, 204, 204}, 57, "5087"},
    {"Dark Fuchsia", "Fúcsia escuro", {199, 1, 86}, 51, ""},
    {"Vermilion", "Vermillion", {254, 55, 15}, 28, "5094"},
    {"Carmine", "Carmim", {247, 56, 102}, 48, ""},
    {"Royal Purple", "Púrpura real", {119, 1, 118}, 22, ""},
    {"Magenta", "Magenta", {145, 54, 151}, 7, ""},
    {"Salmon Pink", "Rosa Salmão", {252, 187, 197}, 27, ""},
    {"Amber Red", "Vermelho âmbar", {181, 75, 100}, 49, ""},
    {"Lemon Yellow", "Amarelo limão", {240, 249, 112}, 60, ""},
    {"Yellow", "Amarelo", {255, 255, 0}, 13, ""},
    {"Harvest Gold", "Ouro colheita", {255, 217, 17}, 58, ""},
    {"Orange", "Laranja", {254, 186, 53}, 12, ""},
    {"Pumpkin", "Abóbora", {254, 179, 67}, 33, ""},
    {"Tangerine", "Tangerina", {254, 158, 50}, 52, ""},
    {"Cream Brown", "Marrom creme", {255, 255, 179}, 18, ""},
    {"Cream Yellow", "Amarelo creme", {255, 243, 107}, 34, ""},
    {"Khaki", "Cáqui", {208, 166, 96}, 35, ""},
    {"Deep Gold", "Dourado forte", {232, 169, 0}, 11, ""},
    {"Brass", "Bronze", {186, 152, 0}, 15, ""},
    {"Linen", "Linho", {253, 217, 222}, 42, ""},
    {"Dark Brown", "Marrom escuro", {42, 19, 1}, 24, ""},
    {"Reddish Brown", "Marrom avermelhado", {209, 92, 0}, 6, ""},
    {"Clay Brown", "Marrom Argila", {209, 84, 0}, 36, ""},
    {"Beige", "Bége", {239, 227, 185}, 47, ""},
    {"Warm Gray", "Cinza cálido", {216, 204, 198}, 40, ""},
    {"Russet Brown", "Castanho Avermelhado", {125, 111, 0}, 17, ""},
    {"Light Brown", "Marrom claro", {178, 118, 36}, 26, ""},
    {"Seacrest", "Seacrest", {168, 221, 196}, 31, "5263"},
    {"Mint Green", "Verde menta", {158, 214, 125}, 10, ""},
    {"Leaf Green", "Verde folha", {102, 186, 73}, 37, ""},
    {"Olive Green", "Verde oliva", {19, 43, 26}, 50, ""},
    {"Dark Olive", "Oliva escuro", {67, 86, 7}, 41, ""},
    {"Teal Green", "Verde azulado", {0, 135, 119}, 3, ""},
    {"Emerald Green", "Verde esmeralda", {0, 103, 62}, 54, ""},
    {"Deep Green", "Verde profundo", {0, 56, 34}, 44, ""},
    {"Fresh Green", "Verde Fresco", {227, 243, 91}, 61, ""},
    {"Lime Green", "Verde Lima", {112, 188, 31}, 14, ""},
    {"Moss Green", "Verde musgo", {47, 126, 32}, 56, ""},
    {"Blue", "Azul", {10, 85, 163}, 2, ""},
    {"Ultramarine", "Azul marinho", {11, 61, 145}, 21, ""},
    {"Light Blue", "Azul Claro", {168, 222, 235}, 53, ""},
    {"Sky Blue", "Azul Ceú", {37, 132, 187}, 32, ""},
    {"Electric Blue", "Azul elétrico", {9, 91, 166}, 59, ""},
    {"Peacock Blue", "Azul Pavão", {19, 74, 70}, 38, ""},
    {"Prussian Blue", "Azul da Prússia", {14, 31, 124}, 1, ""},
    {"Com Flower Blue", "Azul Flor de Milho", {75, 107, 175}, 4, ""},
    {"Light Lilac", "Lilás Claro", {228, 154, 203}, 8, ""},
    {"Lilac", "Lilás", {145, 95, 172}, 9, ""},
    {"Violet", "Violeta", {106, 28, 138}, 30, ""},
    {"Purple", "Púpura", {78, 41, 144}, 55, ""},
    {"Lavander", "Lavanda", {178, 175, 212}, 45, ""},
    {"Wisteria Violet", "Violeta glicínia", {104, 106, 176}, 46, ""},
    {"Pewter", "Azul acinzentado", {79, 85, 86}, 19, ""},
    {"Dark Gray", "Cinza escuro", {41, 49, 51}, 23, ""},
    {"Silver", "Prata", {168, 168, 168}, 16, ""},
    {"Gray", "Cinza", {135, 135, 135}, 39, ""},
    {"Applique Material", "Material do Aplique", {255, 153, 0}, 62, ""},
    {"Applique Position", "Posição do aplique", {255, 240, 141}, 63, ""},
    {"Applique", "Aplique", {255, 200, 200}, 64, ""},
    {"Not Defined", "Não definido", {220, 220, 220}, 65, ""},
};

}  // namespace

std::span<const BrotherThread> brotherThreads() {
    return kThreads;
}

const BrotherThread* brotherThreadAt(int position) {
    const auto* thread = std::ranges::find(kThreads, position, &BrotherThread::position);
    return thread == std::end(kThreads) ? nullptr : thread;
}

}  // namespace zandor::codecs
