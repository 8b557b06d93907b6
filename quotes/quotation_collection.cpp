#include "quotes/quotation_collection.h"

namespace {

constexpr std::string_view kEntry001[] = {
    "  Placeholder line 1 of entry 1.",
    "  Placeholder line 2 of entry 1.",
};
constexpr std::string_view kEntry002[] = {
    "  Placeholder line 1 of entry 2.",
    "  Placeholder line 2 of entry 2.",
    "  Placeholder line 3 of entry 2.",
};
constexpr std::string_view kEntry003[] = {
    "  Placeholder line 1 of entry 3.",
    "  Placeholder line 2 of entry 3.",
    "  Placeholder line 3 of entry 3.",
    "  Placeholder line 4 of entry 3.",
};
constexpr std::string_view kEntry004[] = {
    "  Placeholder line 1 of entry 4.",
    "  Placeholder line 2 of entry 4.",
    "  Placeholder line 3 of entry 4.",
    "  Placeholder line 4 of entry 4.",
    "  Placeholder line 5 of entry 4.",
};
constexpr std::string_view kEntry005[] = {
    "  Placeholder line 1 of entry 5.",
    "  Placeholder line 2 of entry 5.",
    "  Placeholder line 3 of entry 5.",
    "  Placeholder line 4 of entry 5.",
    "  Placeholder line 5 of entry 5.",
    "  Placeholder line 6 of entry 5.",
};
constexpr std::string_view kEntry006[] = {
    "  Placeholder line 1 of entry 6.",
};
constexpr std::string_view kEntry007[] = {
    "  Placeholder line 1 of entry 7.",
    "  Placeholder line 2 of entry 7.",
};
constexpr std::string_view kEntry008[] = {
    "  Placeholder line 1 of entry 8.",
    "  Placeholder line 2 of entry 8.",
    "  Placeholder line 3 of entry 8.",
};
constexpr std::string_view kEntry009[] = {
    "  Placeholder line 1 of entry 9.",
    "  Placeholder line 2 of entry 9.",
    "  Placeholder line 3 of entry 9.",
    "  Placeholder line 4 of entry 9.",
};
constexpr std::string_view kEntry010[] = {
    "  Placeholder line 1 of entry 10.",
    "  Placeholder line 2 of entry 10.",
    "  Placeholder line 3 of entry 10.",
    "  Placeholder line 4 of entry 10.",
    "  Placeholder line 5 of entry 10.",
};
constexpr std::string_view kEntry011[] = {
    "  Placeholder line 1 of entry 11.",
    "  Placeholder line 2 of entry 11.",
    "  Placeholder line 3 of entry 11.",
    "  Placeholder line 4 of entry 11.",
    "  Placeholder line 5 of entry 11.",
    "  Placeholder line 6 of entry 11.",
};
constexpr std::string_view kEntry012[] = {
    "  Placeholder line 1 of entry 12.",
};
constexpr std::string_view kEntry013[] = {
    "  Placeholder line 1 of entry 13.",
    "  Placeholder line 2 of entry 13.",
};
constexpr std::string_view kEntry014[] = {
    "  Placeholder line 1 of entry 14.",
    "  Placeholder line 2 of entry 14.",
    "  Placeholder line 3 of entry 14.",
};
constexpr std::string_view kEntry015[] = {
    "  Placeholder line 1 of entry 15.",
    "  Placeholder line 2 of entry 15.",
    "  Placeholder line 3 of entry 15.",
    "  Placeholder line 4 of entry 15.",
};
constexpr std::string_view kEntry016[] = {
    "  Placeholder line 1 of entry 16.",
    "  Placeholder line 2 of entry 16.",
    "  Placeholder line 3 of entry 16.",
    "  Placeholder line 4 of entry 16.",
    "  Placeholder line 5 of entry 16.",
};
constexpr std::string_view kEntry017[] = {
    "  Placeholder line 1 of entry 17.",
    "  Placeholder line 2 of entry 17.",
    "  Placeholder line 3 of entry 17.",
    "  Placeholder line 4 of entry 17.",
    "  Placeholder line 5 of entry 17.",
    "  Placeholder line 6 of entry 17.",
};
constexpr std::string_view kEntry018[] = {
    "  Placeholder line 1 of entry 18.",
};
constexpr std::string_view kEntry019[] = {
    "  Placeholder line 1 of entry 19.",
    "  Placeholder line 2 of entry 19.",
};
constexpr std::string_view kEntry020[] = {
    "  Placeholder line 1 of entry 20.",
    "  Placeholder line 2 of entry 20.",
    "  Placeholder line 3 of entry 20.",
};
constexpr std::string_view kEntry021[] = {
    "  Placeholder line 1 of entry 21.",
    "  Placeholder line 2 of entry 21.",
    "  Placeholder line 3 of entry 21.",
    "  Placeholder line 4 of entry 21.",
};
constexpr std::string_view kEntry022[] = {
    "  Placeholder line 1 of entry 22.",
    "  Placeholder line 2 of entry 22.",
    "  Placeholder line 3 of entry 22.",
    "  Placeholder line 4 of entry 22.",
    "  Placeholder line 5 of entry 22.",
};
constexpr std::string_view kEntry023[] = {
    "  Placeholder line 1 of entry 23.",
    "  Placeholder line 2 of entry 23.",
    "  Placeholder line 3 of entry 23.",
    "  Placeholder line 4 of entry 23.",
    "  Placeholder line 5 of entry 23.",
    "  Placeholder line 6 of entry 23.",
};
constexpr std::string_view kEntry024[] = {
    "  Placeholder line 1 of entry 24.",
};
constexpr std::string_view kEntry025[] = {
    "  Placeholder line 1 of entry 25.",
    "  Placeholder line 2 of entry 25.",
};
constexpr std::string_view kEntry026[] = {
    "  Placeholder line 1 of entry 26.",
    "  Placeholder line 2 of entry 26.",
    "  Placeholder line 3 of entry 26.",
};
constexpr std::string_view kEntry027[] = {
    "  Placeholder line 1 of entry 27.",
    "  Placeholder line 2 of entry 27.",
    "  Placeholder line 3 of entry 27.",
    "  Placeholder line 4 of entry 27.",
};
constexpr std::string_view kEntry028[] = {
    "  Placeholder line 1 of entry 28.",
    "  Placeholder line 2 of entry 28.",
    "  Placeholder line 3 of entry 28.",
    "  Placeholder line 4 of entry 28.",
    "  Placeholder line 5 of entry 28.",
};
constexpr std::string_view kEntry029[] = {
    "  Placeholder line 1 of entry 29.",
    "  Placeholder line 2 of entry 29.",
    "  Placeholder line 3 of entry 29.",
    "  Placeholder line 4 of entry 29.",
    "  Placeholder line 5 of entry 29.",
    "  Placeholder line 6 of entry 29.",
};
constexpr std::string_view kEntry030[] = {
    "  Placeholder line 1 of entry 30.",
};
constexpr std::string_view kEntry031[] = {
    "  Placeholder line 1 of entry 31.",
    "  Placeholder line 2 of entry 31.",
};
constexpr std::string_view kEntry032[] = {
    "  Placeholder line 1 of entry 32.",
    "  Placeholder line 2 of entry 32.",
    "  Placeholder line 3 of entry 32.",
};
constexpr std::string_view kEntry033[] = {
    "  Placeholder line 1 of entry 33.",
    "  Placeholder line 2 of entry 33.",
    "  Placeholder line 3 of entry 33.",
    "  Placeholder line 4 of entry 33.",
};
constexpr std::string_view kEntry034[] = {
    "  Placeholder line 1 of entry 34.",
    "  Placeholder line 2 of entry 34.",
    "  Placeholder line 3 of entry 34.",
    "  Placeholder line 4 of entry 34.",
    "  Placeholder line 5 of entry 34.",
};
constexpr std::string_view kEntry035[] = {
    "  Placeholder line 1 of entry 35.",
    "  Placeholder line 2 of entry 35.",
    "  Placeholder line 3 of entry 35.",
    "  Placeholder line 4 of entry 35.",
    "  Placeholder line 5 of entry 35.",
    "  Placeholder line 6 of entry 35.",
};
constexpr std::string_view kEntry036[] = {
    "  Placeholder line 1 of entry 36.",
};
constexpr std::string_view kEntry037[] = {
    "  Placeholder line 1 of entry 37.",
    "  Placeholder line 2 of entry 37.",
};
constexpr std::string_view kEntry038[] = {
    "  Placeholder line 1 of entry 38.",
    "  Placeholder line 2 of entry 38.",
    "  Placeholder line 3 of entry 38.",
};
constexpr std::string_view kEntry039[] = {
    "  Placeholder line 1 of entry 39.",
    "  Placeholder line 2 of entry 39.",
    "  Placeholder line 3 of entry 39.",
    "  Placeholder line 4 of entry 39.",
};
constexpr std::string_view kEntry040[] = {
    "  Placeholder line 1 of entry 40.",
    "  Placeholder line 2 of entry 40.",
    "  Placeholder line 3 of entry 40.",
    "  Placeholder line 4 of entry 40.",
    "  Placeholder line 5 of entry 40.",
};
constexpr std::string_view kEntry041[] = {
    "  Placeholder line 1 of entry 41.",
    "  Placeholder line 2 of entry 41.",
    "  Placeholder line 3 of entry 41.",
    "  Placeholder line 4 of entry 41.",
    "  Placeholder line 5 of entry 41.",
    "  Placeholder line 6 of entry 41.",
};
constexpr std::string_view kEntry042[] = {
    "  Placeholder line 1 of entry 42.",
};
constexpr std::string_view kEntry043[] = {
    "  Placeholder line 1 of entry 43.",
    "  Placeholder line 2 of entry 43.",
};
constexpr std::string_view kEntry044[] = {
    "  Placeholder line 1 of entry 44.",
    "  Placeholder line 2 of entry 44.",
    "  Placeholder line 3 of entry 44.",
};
constexpr std::string_view kEntry045[] = {
    "  Placeholder line 1 of entry 45.",
    "  Placeholder line 2 of entry 45.",
    "  Placeholder line 3 of entry 45.",
    "  Placeholder line 4 of entry 45.",
};
constexpr std::string_view kEntry046[] = {
    "  Placeholder line 1 of entry 46.",
    "  Placeholder line 2 of entry 46.",
    "  Placeholder line 3 of entry 46.",
    "  Placeholder line 4 of entry 46.",
    "  Placeholder line 5 of entry 46.",
};
constexpr std::string_view kEntry047[] = {
    "  Placeholder line 1 of entry 47.",
    "  Placeholder line 2 of entry 47.",
    "  Placeholder line 3 of entry 47.",
    "  Placeholder line 4 of entry 47.",
    "  Placeholder line 5 of entry 47.",
    "  Placeholder line 6 of entry 47.",
};
constexpr std::string_view kEntry048[] = {
    "  Placeholder line 1 of entry 48.",
};
constexpr std::string_view kEntry049[] = {
    "  Placeholder line 1 of entry 49.",
    "  Placeholder line 2 of entry 49.",
};
constexpr std::string_view kEntry050[] = {
    "  Placeholder line 1 of entry 50.",
    "  Placeholder line 2 of entry 50.",
    "  Placeholder line 3 of entry 50.",
};
constexpr std::string_view kEntry051[] = {
    "  Placeholder line 1 of entry 51.",
    "  Placeholder line 2 of entry 51.",
    "  Placeholder line 3 of entry 51.",
    "  Placeholder line 4 of entry 51.",
};
constexpr std::string_view kEntry052[] = {
    "  Placeholder line 1 of entry 52.",
    "  Placeholder line 2 of entry 52.",
    "  Placeholder line 3 of entry 52.",
    "  Placeholder line 4 of entry 52.",
    "  Placeholder line 5 of entry 52.",
};
constexpr std::string_view kEntry053[] = {
    "  Placeholder line 1 of entry 53.",
    "  Placeholder line 2 of entry 53.",
    "  Placeholder line 3 of entry 53.",
    "  Placeholder line 4 of entry 53.",
    "  Placeholder line 5 of entry 53.",
    "  Placeholder line 6 of entry 53.",
};
constexpr std::string_view kEntry054[] = {
    "  Placeholder line 1 of entry 54.",
};
constexpr std::string_view kEntry055[] = {
    "  Placeholder line 1 of entry 55.",
    "  Placeholder line 2 of entry 55.",
};
constexpr std::string_view kEntry056[] = {
    "  Placeholder line 1 of entry 56.",
    "  Placeholder line 2 of entry 56.",
    "  Placeholder line 3 of entry 56.",
};
constexpr std::string_view kEntry057[] = {
    "  Placeholder line 1 of entry 57.",
    "  Placeholder line 2 of entry 57.",
    "  Placeholder line 3 of entry 57.",
    "  Placeholder line 4 of entry 57.",
};
constexpr std::string_view kEntry058[] = {
    "  Placeholder line 1 of entry 58.",
    "  Placeholder line 2 of entry 58.",
    "  Placeholder line 3 of entry 58.",
    "  Placeholder line 4 of entry 58.",
    "  Placeholder line 5 of entry 58.",
};
constexpr std::string_view kEntry059[] = {
    "  Placeholder line 1 of entry 59.",
    "  Placeholder line 2 of entry 59.",
    "  Placeholder line 3 of entry 59.",
    "  Placeholder line 4 of entry 59.",
    "  Placeholder line 5 of entry 59.",
    "  Placeholder line 6 of entry 59.",
};
constexpr std::string_view kEntry060[] = {
    "  Placeholder line 1 of entry 60.",
};
constexpr std::string_view kEntry061[] = {
    "  Placeholder line 1 of entry 61.",
    "  Placeholder line 2 of entry 61.",
};
constexpr std::string_view kEntry062[] = {
    "  Placeholder line 1 of entry 62.",
    "  Placeholder line 2 of entry 62.",
    "  Placeholder line 3 of entry 62.",
};
constexpr std::string_view kEntry063[] = {
    "  Placeholder line 1 of entry 63.",
    "  Placeholder line 2 of entry 63.",
    "  Placeholder line 3 of entry 63.",
    "  Placeholder line 4 of entry 63.",
};
constexpr std::string_view kEntry064[] = {
    "  Placeholder line 1 of entry 64.",
    "  Placeholder line 2 of entry 64.",
    "  Placeholder line 3 of entry 64.",
    "  Placeholder line 4 of entry 64.",
    "  Placeholder line 5 of entry 64.",
};
constexpr std::string_view kEntry065[] = {
    "  Placeholder line 1 of entry 65.",
    "  Placeholder line 2 of entry 65.",
    "  Placeholder line 3 of entry 65.",
    "  Placeholder line 4 of entry 65.",
    "  Placeholder line 5 of entry 65.",
    "  Placeholder line 6 of entry 65.",
};
constexpr std::string_view kEntry066[] = {
    "  Placeholder line 1 of entry 66.",
};
constexpr std::string_view kEntry067[] = {
    "  Placeholder line 1 of entry 67.",
    "  Placeholder line 2 of entry 67.",
};
constexpr std::string_view kEntry068[] = {
    "  Placeholder line 1 of entry 68.",
    "  Placeholder line 2 of entry 68.",
    "  Placeholder line 3 of entry 68.",
};
constexpr std::string_view kEntry069[] = {
    "  Placeholder line 1 of entry 69.",
    "  Placeholder line 2 of entry 69.",
    "  Placeholder line 3 of entry 69.",
    "  Placeholder line 4 of entry 69.",
};
constexpr std::string_view kEntry070[] = {
    "  Placeholder line 1 of entry 70.",
    "  Placeholder line 2 of entry 70.",
    "  Placeholder line 3 of entry 70.",
    "  Placeholder line 4 of entry 70.",
    "  Placeholder line 5 of entry 70.",
};
constexpr std::string_view kEntry071[] = {
    "  Placeholder line 1 of entry 71.",
    "  Placeholder line 2 of entry 71.",
    "  Placeholder line 3 of entry 71.",
    "  Placeholder line 4 of entry 71.",
    "  Placeholder line 5 of entry 71.",
    "  Placeholder line 6 of entry 71.",
};
constexpr std::string_view kEntry072[] = {
    "  Placeholder line 1 of entry 72.",
};
constexpr std::string_view kEntry073[] = {
    "  Placeholder line 1 of entry 73.",
    "  Placeholder line 2 of entry 73.",
};
constexpr std::string_view kEntry074[] = {
    "  Placeholder line 1 of entry 74.",
    "  Placeholder line 2 of entry 74.",
    "  Placeholder line 3 of entry 74.",
};
constexpr std::string_view kEntry075[] = {
    "  Placeholder line 1 of entry 75.",
    "  Placeholder line 2 of entry 75.",
    "  Placeholder line 3 of entry 75.",
    "  Placeholder line 4 of entry 75.",
};
constexpr std::string_view kEntry076[] = {
    "  Placeholder line 1 of entry 76.",
    "  Placeholder line 2 of entry 76.",
    "  Placeholder line 3 of entry 76.",
    "  Placeholder line 4 of entry 76.",
    "  Placeholder line 5 of entry 76.",
};
constexpr std::string_view kEntry077[] = {
    "  Placeholder line 1 of entry 77.",
    "  Placeholder line 2 of entry 77.",
    "  Placeholder line 3 of entry 77.",
    "  Placeholder line 4 of entry 77.",
    "  Placeholder line 5 of entry 77.",
    "  Placeholder line 6 of entry 77.",
};
constexpr std::string_view kEntry078[] = {
    "  Placeholder line 1 of entry 78.",
};
constexpr std::string_view kEntry079[] = {
    "  Placeholder line 1 of entry 79.",
    "  Placeholder line 2 of entry 79.",
};
constexpr std::string_view kEntry080[] = {
    "  Placeholder line 1 of entry 80.",
    "  Placeholder line 2 of entry 80.",
    "  Placeholder line 3 of entry 80.",
};
constexpr std::string_view kEntry081[] = {
    "  Placeholder line 1 of entry 81.",
    "  Placeholder line 2 of entry 81.",
    "  Placeholder line 3 of entry 81.",
    "  Placeholder line 4 of entry 81.",
};
constexpr std::string_view kEntry082[] = {
    "  Placeholder line 1 of entry 82.",
    "  Placeholder line 2 of entry 82.",
    "  Placeholder line 3 of entry 82.",
    "  Placeholder line 4 of entry 82.",
    "  Placeholder line 5 of entry 82.",
};
constexpr std::string_view kEntry083[] = {
    "  Placeholder line 1 of entry 83.",
    "  Placeholder line 2 of entry 83.",
    "  Placeholder line 3 of entry 83.",
    "  Placeholder line 4 of entry 83.",
    "  Placeholder line 5 of entry 83.",
    "  Placeholder line 6 of entry 83.",
};
constexpr std::string_view kEntry084[] = {
    "  Placeholder line 1 of entry 84.",
};
constexpr std::string_view kEntry085[] = {
    "  Placeholder line 1 of entry 85.",
    "  Placeholder line 2 of entry 85.",
};
constexpr std::string_view kEntry086[] = {
    "  Placeholder line 1 of entry 86.",
    "  Placeholder line 2 of entry 86.",
    "  Placeholder line 3 of entry 86.",
};
constexpr std::string_view kEntry087[] = {
    "  Placeholder line 1 of entry 87.",
    "  Placeholder line 2 of entry 87.",
    "  Placeholder line 3 of entry 87.",
    "  Placeholder line 4 of entry 87.",
};
constexpr std::string_view kEntry088[] = {
    "  Placeholder line 1 of entry 88.",
    "  Placeholder line 2 of entry 88.",
    "  Placeholder line 3 of entry 88.",
    "  Placeholder line 4 of entry 88.",
    "  Placeholder line 5 of entry 88.",
};
constexpr std::string_view kEntry089[] = {
    "  Placeholder line 1 of entry 89.",
    "  Placeholder line 2 of entry 89.",
    "  Placeholder line 3 of entry 89.",
    "  Placeholder line 4 of entry 89.",
    "  Placeholder line 5 of entry 89.",
    "  Placeholder line 6 of entry 89.",
};
constexpr std::string_view kEntry090[] = {
    "  Placeholder line 1 of entry 90.",
};
constexpr std::string_view kEntry091[] = {
    "  Placeholder line 1 of entry 91.",
    "  Placeholder line 2 of entry 91.",
};
constexpr std::string_view kEntry092[] = {
    "  Placeholder line 1 of entry 92.",
    "  Placeholder line 2 of entry 92.",
    "  Placeholder line 3 of entry 92.",
};
constexpr std::string_view kEntry093[] = {
    "  Placeholder line 1 of entry 93.",
    "  Placeholder line 2 of entry 93.",
    "  Placeholder line 3 of entry 93.",
    "  Placeholder line 4 of entry 93.",
};
constexpr std::string_view kEntry094[] = {
    "  Placeholder line 1 of entry 94.",
    "  Placeholder line 2 of entry 94.",
    "  Placeholder line 3 of entry 94.",
    "  Placeholder line 4 of entry 94.",
    "  Placeholder line 5 of entry 94.",
};
constexpr std::string_view kEntry095[] = {
    "  Placeholder line 1 of entry 95.",
    "  Placeholder line 2 of entry 95.",
    "  Placeholder line 3 of entry 95.",
    "  Placeholder line 4 of entry 95.",
    "  Placeholder line 5 of entry 95.",
    "  Placeholder line 6 of entry 95.",
};
constexpr std::string_view kEntry096[] = {
    "  Placeholder line 1 of entry 96.",
};
constexpr std::string_view kEntry097[] = {
    "  Placeholder line 1 of entry 97.",
    "  Placeholder line 2 of entry 97.",
};
constexpr std::string_view kEntry098[] = {
    "  Placeholder line 1 of entry 98.",
    "  Placeholder line 2 of entry 98.",
    "  Placeholder line 3 of entry 98.",
};
constexpr std::string_view kEntry099[] = {
    "  Placeholder line 1 of entry 99.",
    "  Placeholder line 2 of entry 99.",
    "  Placeholder line 3 of entry 99.",
    "  Placeholder line 4 of entry 99.",
};
constexpr std::string_view kEntry100[] = {
    "  Placeholder line 1 of entry 100.",
    "  Placeholder line 2 of entry 100.",
    "  Placeholder line 3 of entry 100.",
    "  Placeholder line 4 of entry 100.",
    "  Placeholder line 5 of entry 100.",
};
constexpr std::string_view kEntry101[] = {
    "  Placeholder line 1 of entry 101.",
    "  Placeholder line 2 of entry 101.",
    "  Placeholder line 3 of entry 101.",
    "  Placeholder line 4 of entry 101.",
    "  Placeholder line 5 of entry 101.",
    "  Placeholder line 6 of entry 101.",
};
constexpr std::string_view kEntry102[] = {
    "  Placeholder line 1 of entry 102.",
};
constexpr std::string_view kEntry103[] = {
    "  Placeholder line 1 of entry 103.",
    "  Placeholder line 2 of entry 103.",
};
constexpr std::string_view kEntry104[] = {
    "  Placeholder line 1 of entry 104.",
    "  Placeholder line 2 of entry 104.",
    "  Placeholder line 3 of entry 104.",
};
constexpr std::string_view kEntry105[] = {
    "  Placeholder line 1 of entry 105.",
    "  Placeholder line 2 of entry 105.",
    "  Placeholder line 3 of entry 105.",
    "  Placeholder line 4 of entry 105.",
};
constexpr std::string_view kEntry106[] = {
    "  Placeholder line 1 of entry 106.",
    "  Placeholder line 2 of entry 106.",
    "  Placeholder line 3 of entry 106.",
    "  Placeholder line 4 of entry 106.",
    "  Placeholder line 5 of entry 106.",
};
constexpr std::string_view kEntry107[] = {
    "  Placeholder line 1 of entry 107.",
    "  Placeholder line 2 of entry 107.",
    "  Placeholder line 3 of entry 107.",
    "  Placeholder line 4 of entry 107.",
    "  Placeholder line 5 of entry 107.",
    "  Placeholder line 6 of entry 107.",
};
constexpr std::string_view kEntry108[] = {
    "  Placeholder line 1 of entry 108.",
};
constexpr std::string_view kEntry109[] = {
    "  Placeholder line 1 of entry 109.",
    "  Placeholder line 2 of entry 109.",
};
constexpr std::string_view kEntry110[] = {
    "  Placeholder line 1 of entry 110.",
    "  Placeholder line 2 of entry 110.",
    "  Placeholder line 3 of entry 110.",
};
constexpr std::string_view kEntry111[] = {
    "  Placeholder line 1 of entry 111.",
    "  Placeholder line 2 of entry 111.",
    "  Placeholder line 3 of entry 111.",
    "  Placeholder line 4 of entry 111.",
};
constexpr std::string_view kEntry112[] = {
    "  Placeholder line 1 of entry 112.",
    "  Placeholder line 2 of entry 112.",
    "  Placeholder line 3 of entry 112.",
    "  Placeholder line 4 of entry 112.",
    "  Placeholder line 5 of entry 112.",
};
constexpr std::string_view kEntry113[] = {
    "  Placeholder line 1 of entry 113.",
    "  Placeholder line 2 of entry 113.",
    "  Placeholder line 3 of entry 113.",
    "  Placeholder line 4 of entry 113.",
    "  Placeholder line 5 of entry 113.",
    "  Placeholder line 6 of entry 113.",
};
constexpr std::string_view kEntry114[] = {
    "  Placeholder line 1 of entry 114.",
};
constexpr std::string_view kEntry115[] = {
    "  Placeholder line 1 of entry 115.",
    "  Placeholder line 2 of entry 115.",
};
constexpr std::string_view kEntry116[] = {
    "  Placeholder line 1 of entry 116.",
    "  Placeholder line 2 of entry 116.",
    "  Placeholder line 3 of entry 116.",
};
constexpr std::string_view kEntry117[] = {
    "  Placeholder line 1 of entry 117.",
    "  Placeholder line 2 of entry 117.",
    "  Placeholder line 3 of entry 117.",
    "  Placeholder line 4 of entry 117.",
};
constexpr std::string_view kEntry118[] = {
    "  Placeholder line 1 of entry 118.",
    "  Placeholder line 2 of entry 118.",
    "  Placeholder line 3 of entry 118.",
    "  Placeholder line 4 of entry 118.",
    "  Placeholder line 5 of entry 118.",
};
constexpr std::string_view kEntry119[] = {
    "  Placeholder line 1 of entry 119.",
    "  Placeholder line 2 of entry 119.",
    "  Placeholder line 3 of entry 119.",
    "  Placeholder line 4 of entry 119.",
    "  Placeholder line 5 of entry 119.",
    "  Placeholder line 6 of entry 119.",
};
constexpr std::string_view kEntry120[] = {
    "  Placeholder line 1 of entry 120.",
};
constexpr std::string_view kEntry121[] = {
    "  Placeholder line 1 of entry 121.",
    "  Placeholder line 2 of entry 121.",
};
constexpr std::string_view kEntry122[] = {
    "  Placeholder line 1 of entry 122.",
    "  Placeholder line 2 of entry 122.",
    "  Placeholder line 3 of entry 122.",
};
constexpr std::string_view kEntry123[] = {
    "  Placeholder line 1 of entry 123.",
    "  Placeholder line 2 of entry 123.",
    "  Placeholder line 3 of entry 123.",
    "  Placeholder line 4 of entry 123.",
};
constexpr std::string_view kEntry124[] = {
    "  Placeholder line 1 of entry 124.",
    "  Placeholder line 2 of entry 124.",
    "  Placeholder line 3 of entry 124.",
    "  Placeholder line 4 of entry 124.",
    "  Placeholder line 5 of entry 124.",
};
constexpr std::string_view kEntry125[] = {
    "  Placeholder line 1 of entry 125.",
    "  Placeholder line 2 of entry 125.",
    "  Placeholder line 3 of entry 125.",
    "  Placeholder line 4 of entry 125.",
    "  Placeholder line 5 of entry 125.",
    "  Placeholder line 6 of entry 125.",
};
constexpr std::string_view kEntry126[] = {
    "  Placeholder line 1 of entry 126.",
};
constexpr std::string_view kEntry127[] = {
    "  Placeholder line 1 of entry 127.",
    "  Placeholder line 2 of entry 127.",
};
constexpr std::string_view kEntry128[] = {
    "  Placeholder line 1 of entry 128.",
    "  Placeholder line 2 of entry 128.",
    "  Placeholder line 3 of entry 128.",
};
constexpr std::string_view kEntry129[] = {
    "  Placeholder line 1 of entry 129.",
    "  Placeholder line 2 of entry 129.",
    "  Placeholder line 3 of entry 129.",
    "  Placeholder line 4 of entry 129.",
};
constexpr std::string_view kEntry130[] = {
    "  Placeholder line 1 of entry 130.",
    "  Placeholder line 2 of entry 130.",
    "  Placeholder line 3 of entry 130.",
    "  Placeholder line 4 of entry 130.",
    "  Placeholder line 5 of entry 130.",
};
constexpr std::string_view kEntry131[] = {
    "  Placeholder line 1 of entry 131.",
    "  Placeholder line 2 of entry 131.",
    "  Placeholder line 3 of entry 131.",
    "  Placeholder line 4 of entry 131.",
    "  Placeholder line 5 of entry 131.",
    "  Placeholder line 6 of entry 131.",
};
constexpr std::string_view kEntry132[] = {
    "  Placeholder line 1 of entry 132.",
};
constexpr std::string_view kEntry133[] = {
    "  Placeholder line 1 of entry 133.",
    "  Placeholder line 2 of entry 133.",
};
constexpr std::string_view kEntry134[] = {
    "  Placeholder line 1 of entry 134.",
    "  Placeholder line 2 of entry 134.",
    "  Placeholder line 3 of entry 134.",
};
constexpr std::string_view kEntry135[] = {
    "  Placeholder line 1 of entry 135.",
    "  Placeholder line 2 of entry 135.",
    "  Placeholder line 3 of entry 135.",
    "  Placeholder line 4 of entry 135.",
};
constexpr std::string_view kEntry136[] = {
    "  Placeholder line 1 of entry 136.",
    "  Placeholder line 2 of entry 136.",
    "  Placeholder line 3 of entry 136.",
    "  Placeholder line 4 of entry 136.",
    "  Placeholder line 5 of entry 136.",
};
constexpr std::string_view kEntry137[] = {
    "  Placeholder line 1 of entry 137.",
    "  Placeholder line 2 of entry 137.",
    "  Placeholder line 3 of entry 137.",
    "  Placeholder line 4 of entry 137.",
    "  Placeholder line 5 of entry 137.",
    "  Placeholder line 6 of entry 137.",
};
constexpr std::string_view kEntry138[] = {
    "  Placeholder line 1 of entry 138.",
};
constexpr std::string_view kEntry139[] = {
    "  Placeholder line 1 of entry 139.",
    "  Placeholder line 2 of entry 139.",
};
constexpr std::string_view kEntry140[] = {
    "  Placeholder line 1 of entry 140.",
    "  Placeholder line 2 of entry 140.",
    "  Placeholder line 3 of entry 140.",
};
constexpr std::string_view kEntry141[] = {
    "  Placeholder line 1 of entry 141.",
    "  Placeholder line 2 of entry 141.",
    "  Placeholder line 3 of entry 141.",
    "  Placeholder line 4 of entry 141.",
};
constexpr std::string_view kEntry142[] = {
    "  Placeholder line 1 of entry 142.",
    "  Placeholder line 2 of entry 142.",
    "  Placeholder line 3 of entry 142.",
    "  Placeholder line 4 of entry 142.",
    "  Placeholder line 5 of entry 142.",
};
constexpr std::string_view kEntry143[] = {
    "  Placeholder line 1 of entry 143.",
    "  Placeholder line 2 of entry 143.",
    "  Placeholder line 3 of entry 143.",
    "  Placeholder line 4 of entry 143.",
    "  Placeholder line 5 of entry 143.",
    "  Placeholder line 6 of entry 143.",
};
constexpr std::string_view kEntry144[] = {
    "  Placeholder line 1 of entry 144.",
};
constexpr std::string_view kEntry145[] = {
    "  Placeholder line 1 of entry 145.",
    "  Placeholder line 2 of entry 145.",
};
constexpr std::string_view kEntry146[] = {
    "  Placeholder line 1 of entry 146.",
    "  Placeholder line 2 of entry 146.",
    "  Placeholder line 3 of entry 146.",
};
constexpr std::string_view kEntry147[] = {
    "  Placeholder line 1 of entry 147.",
    "  Placeholder line 2 of entry 147.",
    "  Placeholder line 3 of entry 147.",
    "  Placeholder line 4 of entry 147.",
};
constexpr std::string_view kEntry148[] = {
    "  Placeholder line 1 of entry 148.",
    "  Placeholder line 2 of entry 148.",
    "  Placeholder line 3 of entry 148.",
    "  Placeholder line 4 of entry 148.",
    "  Placeholder line 5 of entry 148.",
};
constexpr std::string_view kEntry149[] = {
    "  Placeholder line 1 of entry 149.",
    "  Placeholder line 2 of entry 149.",
    "  Placeholder line 3 of entry 149.",
    "  Placeholder line 4 of entry 149.",
    "  Placeholder line 5 of entry 149.",
    "  Placeholder line 6 of entry 149.",
};
constexpr std::string_view kEntry150[] = {
    "  Placeholder line 1 of entry 150.",
};
constexpr std::string_view kEntry151[] = {
    "  Placeholder line 1 of entry 151.",
    "  Placeholder line 2 of entry 151.",
};
constexpr std::string_view kEntry152[] = {
    "  Placeholder line 1 of entry 152.",
    "  Placeholder line 2 of entry 152.",
    "  Placeholder line 3 of entry 152.",
};
constexpr std::string_view kEntry153[] = {
    "  Placeholder line 1 of entry 153.",
    "  Placeholder line 2 of entry 153.",
    "  Placeholder line 3 of entry 153.",
    "  Placeholder line 4 of entry 153.",
};
constexpr std::string_view kEntry154[] = {
    "  Placeholder line 1 of entry 154.",
    "  Placeholder line 2 of entry 154.",
    "  Placeholder line 3 of entry 154.",
    "  Placeholder line 4 of entry 154.",
    "  Placeholder line 5 of entry 154.",
};
constexpr std::string_view kEntry155[] = {
    "  Placeholder line 1 of entry 155.",
    "  Placeholder line 2 of entry 155.",
    "  Placeholder line 3 of entry 155.",
    "  Placeholder line 4 of entry 155.",
    "  Placeholder line 5 of entry 155.",
    "  Placeholder line 6 of entry 155.",
};
constexpr std::string_view kEntry156[] = {
    "  Placeholder line 1 of entry 156.",
};
constexpr std::string_view kEntry157[] = {
    "  Placeholder line 1 of entry 157.",
    "  Placeholder line 2 of entry 157.",
};
constexpr std::string_view kEntry158[] = {
    "  Placeholder line 1 of entry 158.",
    "  Placeholder line 2 of entry 158.",
    "  Placeholder line 3 of entry 158.",
};
constexpr std::string_view kEntry159[] = {
    "  Placeholder line 1 of entry 159.",
    "  Placeholder line 2 of entry 159.",
    "  Placeholder line 3 of entry 159.",
    "  Placeholder line 4 of entry 159.",
};
constexpr std::string_view kEntry160[] = {
    "  Placeholder line 1 of entry 160.",
    "  Placeholder line 2 of entry 160.",
    "  Placeholder line 3 of entry 160.",
    "  Placeholder line 4 of entry 160.",
    "  Placeholder line 5 of entry 160.",
};
constexpr std::string_view kEntry161[] = {
    "  Placeholder line 1 of entry 161.",
    "  Placeholder line 2 of entry 161.",
    "  Placeholder line 3 of entry 161.",
    "  Placeholder line 4 of entry 161.",
    "  Placeholder line 5 of entry 161.",
    "  Placeholder line 6 of entry 161.",
};
constexpr std::string_view kEntry162[] = {
    "  Placeholder line 1 of entry 162.",
};
constexpr std::string_view kEntry163[] = {
    "  Placeholder line 1 of entry 163.",
    "  Placeholder line 2 of entry 163.",
};
constexpr std::string_view kEntry164[] = {
    "  Placeholder line 1 of entry 164.",
    "  Placeholder line 2 of entry 164.",
    "  Placeholder line 3 of entry 164.",
};
constexpr std::string_view kEntry165[] = {
    "  Placeholder line 1 of entry 165.",
    "  Placeholder line 2 of entry 165.",
    "  Placeholder line 3 of entry 165.",
    "  Placeholder line 4 of entry 165.",
};
constexpr std::string_view kEntry166[] = {
    "  Placeholder line 1 of entry 166.",
    "  Placeholder line 2 of entry 166.",
    "  Placeholder line 3 of entry 166.",
    "  Placeholder line 4 of entry 166.",
    "  Placeholder line 5 of entry 166.",
};
constexpr std::string_view kEntry167[] = {
    "  Placeholder line 1 of entry 167.",
    "  Placeholder line 2 of entry 167.",
    "  Placeholder line 3 of entry 167.",
    "  Placeholder line 4 of entry 167.",
    "  Placeholder line 5 of entry 167.",
    "  Placeholder line 6 of entry 167.",
};
constexpr std::string_view kEntry168[] = {
    "  Placeholder line 1 of entry 168.",
};
constexpr std::string_view kEntry169[] = {
    "  Placeholder line 1 of entry 169.",
    "  Placeholder line 2 of entry 169.",
};
constexpr std::string_view kEntry170[] = {
    "  Placeholder line 1 of entry 170.",
    "  Placeholder line 2 of entry 170.",
    "  Placeholder line 3 of entry 170.",
};
constexpr std::string_view kEntry171[] = {
    "  Placeholder line 1 of entry 171.",
    "  Placeholder line 2 of entry 171.",
    "  Placeholder line 3 of entry 171.",
    "  Placeholder line 4 of entry 171.",
};
constexpr std::string_view kEntry172[] = {
    "  Placeholder line 1 of entry 172.",
    "  Placeholder line 2 of entry 172.",
    "  Placeholder line 3 of entry 172.",
    "  Placeholder line 4 of entry 172.",
    "  Placeholder line 5 of entry 172.",
};
constexpr std::string_view kEntry173[] = {
    "  Placeholder line 1 of entry 173.",
    "  Placeholder line 2 of entry 173.",
    "  Placeholder line 3 of entry 173.",
    "  Placeholder line 4 of entry 173.",
    "  Placeholder line 5 of entry 173.",
    "  Placeholder line 6 of entry 173.",
};
constexpr std::string_view kEntry174[] = {
    "  Placeholder line 1 of entry 174.",
};
constexpr std::string_view kEntry175[] = {
    "  Placeholder line 1 of entry 175.",
    "  Placeholder line 2 of entry 175.",
};
constexpr std::string_view kEntry176[] = {
    "  Placeholder line 1 of entry 176.",
    "  Placeholder line 2 of entry 176.",
    "  Placeholder line 3 of entry 176.",
};
constexpr std::string_view kEntry177[] = {
    "  Placeholder line 1 of entry 177.",
    "  Placeholder line 2 of entry 177.",
    "  Placeholder line 3 of entry 177.",
    "  Placeholder line 4 of entry 177.",
};
constexpr std::string_view kEntry178[] = {
    "  Placeholder line 1 of entry 178.",
    "  Placeholder line 2 of entry 178.",
    "  Placeholder line 3 of entry 178.",
    "  Placeholder line 4 of entry 178.",
    "  Placeholder line 5 of entry 178.",
};
constexpr std::string_view kEntry179[] = {
    "  Placeholder line 1 of entry 179.",
    "  Placeholder line 2 of entry 179.",
    "  Placeholder line 3 of entry 179.",
    "  Placeholder line 4 of entry 179.",
    "  Placeholder line 5 of entry 179.",
    "  Placeholder line 6 of entry 179.",
};
constexpr std::string_view kEntry180[] = {
    "  Placeholder line 1 of entry 180.",
};
constexpr std::string_view kEntry181[] = {
    "  Placeholder line 1 of entry 181.",
    "  Placeholder line 2 of entry 181.",
};
constexpr std::string_view kEntry182[] = {
    "  Placeholder line 1 of entry 182.",
    "  Placeholder line 2 of entry 182.",
    "  Placeholder line 3 of entry 182.",
};
constexpr std::string_view kEntry183[] = {
    "  Placeholder line 1 of entry 183.",
    "  Placeholder line 2 of entry 183.",
    "  Placeholder line 3 of entry 183.",
    "  Placeholder line 4 of entry 183.",
};
constexpr std::string_view kEntry184[] = {
    "  Placeholder line 1 of entry 184.",
    "  Placeholder line 2 of entry 184.",
    "  Placeholder line 3 of entry 184.",
    "  Placeholder line 4 of entry 184.",
    "  Placeholder line 5 of entry 184.",
};
constexpr std::string_view kEntry185[] = {
    "  Placeholder line 1 of entry 185.",
    "  Placeholder line 2 of entry 185.",
    "  Placeholder line 3 of entry 185.",
    "  Placeholder line 4 of entry 185.",
    "  Placeholder line 5 of entry 185.",
    "  Placeholder line 6 of entry 185.",
};
constexpr std::string_view kEntry186[] = {
    "  Placeholder line 1 of entry 186.",
};
constexpr std::string_view kEntry187[] = {
    "  Placeholder line 1 of entry 187.",
    "  Placeholder line 2 of entry 187.",
};
constexpr std::string_view kEntry188[] = {
    "  Placeholder line 1 of entry 188.",
    "  Placeholder line 2 of entry 188.",
    "  Placeholder line 3 of entry 188.",
};
constexpr std::string_view kEntry189[] = {
    "  Placeholder line 1 of entry 189.",
    "  Placeholder line 2 of entry 189.",
    "  Placeholder line 3 of entry 189.",
    "  Placeholder line 4 of entry 189.",
};
constexpr std::string_view kEntry190[] = {
    "  Placeholder line 1 of entry 190.",
    "  Placeholder line 2 of entry 190.",
    "  Placeholder line 3 of entry 190.",
    "  Placeholder line 4 of entry 190.",
    "  Placeholder line 5 of entry 190.",
};
constexpr std::string_view kEntry191[] = {
    "  Placeholder line 1 of entry 191.",
    "  Placeholder line 2 of entry 191.",
    "  Placeholder line 3 of entry 191.",
    "  Placeholder line 4 of entry 191.",
    "  Placeholder line 5 of entry 191.",
    "  Placeholder line 6 of entry 191.",
};
constexpr std::string_view kEntry192[] = {
    "  Placeholder line 1 of entry 192.",
};
constexpr std::string_view kEntry193[] = {
    "  Placeholder line 1 of entry 193.",
    "  Placeholder line 2 of entry 193.",
};
constexpr std::string_view kEntry194[] = {
    "  Placeholder line 1 of entry 194.",
    "  Placeholder line 2 of entry 194.",
    "  Placeholder line 3 of entry 194.",
};
constexpr std::string_view kEntry195[] = {
    "  Placeholder line 1 of entry 195.",
    "  Placeholder line 2 of entry 195.",
    "  Placeholder line 3 of entry 195.",
    "  Placeholder line 4 of entry 195.",
};
constexpr std::string_view kEntry196[] = {
    "  Placeholder line 1 of entry 196.",
    "  Placeholder line 2 of entry 196.",
    "  Placeholder line 3 of entry 196.",
    "  Placeholder line 4 of entry 196.",
    "  Placeholder line 5 of entry 196.",
};
constexpr std::string_view kEntry197[] = {
    "  Placeholder line 1 of entry 197.",
    "  Placeholder line 2 of entry 197.",
    "  Placeholder line 3 of entry 197.",
    "  Placeholder line 4 of entry 197.",
    "  Placeholder line 5 of entry 197.",
    "  Placeholder line 6 of entry 197.",
};
constexpr std::string_view kEntry198[] = {
    "  Placeholder line 1 of entry 198.",
};
constexpr std::string_view kEntry199[] = {
    "  Placeholder line 1 of entry 199.",
    "  Placeholder line 2 of entry 199.",
};
constexpr std::string_view kEntry200[] = {
    "  Placeholder line 1 of entry 200.",
    "  Placeholder line 2 of entry 200.",
    "  Placeholder line 3 of entry 200.",
};
constexpr std::string_view kEntry201[] = {
    "  Placeholder line 1 of entry 201.",
    "  Placeholder line 2 of entry 201.",
    "  Placeholder line 3 of entry 201.",
    "  Placeholder line 4 of entry 201.",
};
constexpr std::string_view kEntry202[] = {
    "  Placeholder line 1 of entry 202.",
    "  Placeholder line 2 of entry 202.",
    "  Placeholder line 3 of entry 202.",
    "  Placeholder line 4 of entry 202.",
    "  Placeholder line 5 of entry 202.",
};
constexpr std::string_view kEntry203[] = {
    "  Placeholder line 1 of entry 203.",
    "  Placeholder line 2 of entry 203.",
    "  Placeholder line 3 of entry 203.",
    "  Placeholder line 4 of entry 203.",
    "  Placeholder line 5 of entry 203.",
    "  Placeholder line 6 of entry 203.",
};
constexpr std::string_view kEntry204[] = {
    "  Placeholder line 1 of entry 204.",
};
constexpr std::string_view kEntry205[] = {
    "  Placeholder line 1 of entry 205.",
    "  Placeholder line 2 of entry 205.",
};
constexpr std::string_view kEntry206[] = {
    "  Placeholder line 1 of entry 206.",
    "  Placeholder line 2 of entry 206.",
    "  Placeholder line 3 of entry 206.",
};
constexpr std::string_view kEntry207[] = {
    "  Placeholder line 1 of entry 207.",
    "  Placeholder line 2 of entry 207.",
    "  Placeholder line 3 of entry 207.",
    "  Placeholder line 4 of entry 207.",
};
constexpr std::string_view kEntry208[] = {
    "  Placeholder line 1 of entry 208.",
    "  Placeholder line 2 of entry 208.",
    "  Placeholder line 3 of entry 208.",
    "  Placeholder line 4 of entry 208.",
    "  Placeholder line 5 of entry 208.",
};
constexpr std::string_view kEntry209[] = {
    "  Placeholder line 1 of entry 209.",
    "  Placeholder line 2 of entry 209.",
    "  Placeholder line 3 of entry 209.",
    "  Placeholder line 4 of entry 209.",
    "  Placeholder line 5 of entry 209.",
    "  Placeholder line 6 of entry 209.",
};
constexpr std::string_view kEntry210[] = {
    "  Placeholder line 1 of entry 210.",
};
constexpr std::string_view kEntry211[] = {
    "  Placeholder line 1 of entry 211.",
    "  Placeholder line 2 of entry 211.",
};
constexpr std::string_view kEntry212[] = {
    "  Placeholder line 1 of entry 212.",
    "  Placeholder line 2 of entry 212.",
    "  Placeholder line 3 of entry 212.",
};
constexpr std::string_view kEntry213[] = {
    "  Placeholder line 1 of entry 213.",
    "  Placeholder line 2 of entry 213.",
    "  Placeholder line 3 of entry 213.",
    "  Placeholder line 4 of entry 213.",
};
constexpr std::string_view kEntry214[] = {
    "  Placeholder line 1 of entry 214.",
    "  Placeholder line 2 of entry 214.",
    "  Placeholder line 3 of entry 214.",
    "  Placeholder line 4 of entry 214.",
    "  Placeholder line 5 of entry 214.",
};

constexpr QuotationEntry kEntries[] = {
    {kEntry001},
    {kEntry002},
    {kEntry003},
    {kEntry004},
    {kEntry005},
    {kEntry006},
    {kEntry007},
    {kEntry008},
    {kEntry009},
    {kEntry010},
    {kEntry011},
    {kEntry012},
    {kEntry013},
    {kEntry014},
    {kEntry015},
    {kEntry016},
    {kEntry017},
    {kEntry018},
    {kEntry019},
    {kEntry020},
    {kEntry021},
    {kEntry022},
    {kEntry023},
    {kEntry024},
    {kEntry025},
    {kEntry026},
    {kEntry027},
    {kEntry028},
    {kEntry029},
    {kEntry030},
    {kEntry031},
    {kEntry032},
    {kEntry033},
    {kEntry034},
    {kEntry035},
    {kEntry036},
    {kEntry037},
    {kEntry038},
    {kEntry039},
    {kEntry040},
    {kEntry041},
    {kEntry042},
    {kEntry043},
    {kEntry044},
    {kEntry045},
    {kEntry046},
    {kEntry047},
    {kEntry048},
    {kEntry049},
    {kEntry050},
    {kEntry051},
    {kEntry052},
    {kEntry053},
    {kEntry054},
    {kEntry055},
    {kEntry056},
    {kEntry057},
    {kEntry058},
    {kEntry059},
    {kEntry060},
    {kEntry061},
    {kEntry062},
    {kEntry063},
    {kEntry064},
    {kEntry065},
    {kEntry066},
    {kEntry067},
    {kEntry068},
    {kEntry069},
    {kEntry070},
    {kEntry071},
    {kEntry072},
    {kEntry073},
    {kEntry074},
    {kEntry075},
    {kEntry076},
    {kEntry077},
    {kEntry078},
    {kEntry079},
    {kEntry080},
    {kEntry081},
    {kEntry082},
    {kEntry083},
    {kEntry084},
    {kEntry085},
    {kEntry086},
    {kEntry087},
    {kEntry088},
    {kEntry089},
    {kEntry090},
    {kEntry091},
    {kEntry092},
    {kEntry093},
    {kEntry094},
    {kEntry095},
    {kEntry096},
    {kEntry097},
    {kEntry098},
    {kEntry099},
    {kEntry100},
    {kEntry101},
    {kEntry102},
    {kEntry103},
    {kEntry104},
    {kEntry105},
    {kEntry106},
    {kEntry107},
    {kEntry108},
    {kEntry109},
    {kEntry110},
    {kEntry111},
    {kEntry112},
    {kEntry113},
    {kEntry114},
    {kEntry115},
    {kEntry116},
    {kEntry117},
    {kEntry118},
    {kEntry119},
    {kEntry120},
    {kEntry121},
    {kEntry122},
    {kEntry123},
    {kEntry124},
    {kEntry125},
    {kEntry126},
    {kEntry127},
    {kEntry128},
    {kEntry129},
    {kEntry130},
    {kEntry131},
    {kEntry132},
    {kEntry133},
    {kEntry134},
    {kEntry135},
    {kEntry136},
    {kEntry137},
    {kEntry138},
    {kEntry139},
    {kEntry140},
    {kEntry141},
    {kEntry142},
    {kEntry143},
    {kEntry144},
    {kEntry145},
    {kEntry146},
    {kEntry147},
    {kEntry148},
    {kEntry149},
    {kEntry150},
    {kEntry151},
    {kEntry152},
    {kEntry153},
    {kEntry154},
    {kEntry155},
    {kEntry156},
    {kEntry157},
    {kEntry158},
    {kEntry159},
    {kEntry160},
    {kEntry161},
    {kEntry162},
    {kEntry163},
    {kEntry164},
    {kEntry165},
    {kEntry166},
    {kEntry167},
    {kEntry168},
    {kEntry169},
    {kEntry170},
    {kEntry171},
    {kEntry172},
    {kEntry173},
    {kEntry174},
    {kEntry175},
    {kEntry176},
    {kEntry177},
    {kEntry178},
    {kEntry179},
    {kEntry180},
    {kEntry181},
    {kEntry182},
    {kEntry183},
    {kEntry184},
    {kEntry185},
    {kEntry186},
    {kEntry187},
    {kEntry188},
    {kEntry189},
    {kEntry190},
    {kEntry191},
    {kEntry192},
    {kEntry193},
    {kEntry194},
    {kEntry195},
    {kEntry196},
    {kEntry197},
    {kEntry198},
    {kEntry199},
    {kEntry200},
    {kEntry201},
    {kEntry202},
    {kEntry203},
    {kEntry204},
    {kEntry205},
    {kEntry206},
    {kEntry207},
    {kEntry208},
    {kEntry209},
    {kEntry210},
    {kEntry211},
    {kEntry212},
    {kEntry213},
    {kEntry214},
};

constexpr QuotationCollection kCollection{kEntries};

}  // namespace

const QuotationCollection& quotationCollection() { return kCollection; }

const QuotationEntry& lookUpEntry(std::int16_t selectionNumber) {
  return kEntries[selectionNumber - 1];
}
