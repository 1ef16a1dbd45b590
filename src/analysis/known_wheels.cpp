#include "analysis/known_wheels.h"

#include <array>
#include <string_view>

namespace {

struct Entry {
  int v;
  int k;
  WheelGuarantee guarantee;
  // The tickets, space-separated, each position p written as the letter 'a' + p.
  std::string_view tickets;
};

// 3-if-3 on 16 numbers in 65 tickets, the best known C(16,5,3): a 200 s run of
// the search on 8 threads. In 20 s it finds 67 at best.
constexpr std::string_view kCover16Of3 =
    "abcjn abdho abefl abgil abkmp acdkl acehp acfmo acghi adejm adfjp adgin aefgi aekno afhkn aghim agijk "
    "agiop ahjlo almnp bcdfi bcego bchlm bcikp bcjlo bdemn bdgkp bdjlo behij beikp bfghn bfgjm bfkop bhjkp "
    "bimno bklnp cdemo cdghj cdnop cefjk ceiln cfglp cfhjn cgkmn chiko cijmp defmp deglm dehkm deimo dfgko "
    "dfhln dhilp dijkn efhno eghkl egjnp ejlop fhinp fhjmn fijlo fiklm ghmop gjlno jklmo";

// 3-if-3 on 15 numbers in 55 tickets and 4-if-4 on 15 numbers in 294 tickets,
// the best known C(15,5,3) and C(15,5,4), from the La Jolla Covering
// Repository, Daniel M. Gordon and contributors, archive v1.2,
// doi:10.5281/zenodo.19735294, licensed CC BY 4.0. The archive credits the 55
// to Carmine Iorio (2020-01-15). Runs of the search of up to 1800 s give 56
// and 305 at best.
constexpr std::string_view kCover15Of3 =
    "abcde abfil abgkn abhmn abijo acegi acfln acfmo achjk adfgj adgho adimn adklo aefhl aefkm aejno agjlm "
    "ahiko bcfhi bcglm bcijm bckno bdemo bdfjn bdgil bdhik befin beghj bejkl bfgio bfikm bhlno cdfjk cdgkm "
    "cdhlm cdino cefho ceikl cejmn cfghn cgjlo defij degln dehkn dfhjm dfjlo efgko eghim eilmo fghkl fgmno "
    "fklmn gijkn hijln hjkmo";

constexpr std::string_view kCover15Of4 =
    "abcdm abceg abcfl abchk abcin abcjo abdeo abdfj abdgn abdhl abdik abefn abehi abejk abelm abfgk abfhm "
    "abfio abghj abgim abglo abhno abijl abjko abjmn abkln abkmo acdej acdek acden acdfg acdhi acdlo acefm "
    "acehl aceim aceio acfgh acfij acfko acfno acgio acgjl acgjm acgkn achjn achmo acikl acjkm aclmn adefk "
    "adegh adeil adekm adfho adfim adfln adgik adgjo adglm adhjm adhkn adijn adiko adjkl admno aefgj aefhk "
    "aefik aefjm aeflo aegin aegkl aegmo aehjo aehmn aeijm aejln aekno afgil afgjo afgmn afhin afhjl afimo "
    "afjkn afklm aghio aghkm aghln agijo agjko agjno ahijk ahilm ahklo aikmn ailno ajlmo bcdeh bcdfn bcdgj "
    "bcdio bcdkl bcefi bcejm bcekn bcelo bcfgm bcfho bcfjk bcghn bcgil bcgko bchij bchlm bcikm bcjln bcmno "
    "bdefi bdegk bdejl bdemn bdfgh bdfkl bdfmo bdgim bdgjk bdglo bdhio bdhjn bdhkm bdijo bdiln bdjlm bdkno "
    "befgl befhj befjo befkm beghm begij begjn beglo behko behln beikl beimo beino bfgin bfgjo bfhil bfhkn "
    "bfijm bfiko bfjlo bfjno bflmn bghik bghlo bgilo bgjkm bgjlo bgklo bgkmn bglmo bglno bhimn bhjkl bhjmo "
    "bijkn biklm cdefo cdegj cdeij cdelm cdfhj cdfil cdfkm cdghm cdgik cdgjl cdgno cdhko cdhln cdimn cdjkn "
    "cdjmo cefgk cefhn cefjl cegho cegil cegmn cehik cehjm ceiln cejkl cejno cekmo cfgio cfgjo cfgln cfhim "
    "cfhkl cfikn cfjmn cflmo cghil cghjk cgijn cgilo cgimo cgklm chino chjlo chkmn cijko cijlm cklno defgm "
    "defhl defjn degio degln dehim dehjk dehno deikn dejmo deklo dfgij dfgkn dfglo dfhik dfhmn dfino dfjko "
    "dfjlm dghin dghjo dghkl dgikl dgjmn dgkmo dhijl dhlmo dijkm dilmo djlno dklmn efghi efgno efhmo efijk "
    "efiko efilm efimn efkln eghjl eghkn egikm egjko egjlm ehijn ehilo ehklm eijlo ejkmn elmno fghjn fghko "
    "fghlm fgikm fgjkl fgjmo fhijo fhjkm fhlno fijln fiklo fkmno ghijm ghmno gijkl gikno gilmn gjkln hikln "
    "hikmo hjkno hjlmn ijmno jklmo";

constexpr std::array kKnown = {
    Entry{15, 5, {3, 3}, kCover15Of3},
    Entry{15, 5, {4, 4}, kCover15Of4},
    Entry{16, 5, {3, 3}, kCover16Of3},
};

}  // namespace

std::vector<PositionSet> KnownWheel(int v, int k, WheelGuarantee guarantee) {
  std::vector<PositionSet> tickets;
  for (const Entry& e : kKnown) {
    if (e.v != v || e.k != k || e.guarantee.match != guarantee.match || e.guarantee.drawn != guarantee.drawn)
      continue;
    PositionSet ticket = 0;
    for (const char c : e.tickets) {
      if (c == ' ') {
        tickets.push_back(ticket);
        ticket = 0;
      } else {
        ticket |= PositionSet{1} << (c - 'a');
      }
    }
    tickets.push_back(ticket);
  }
  return tickets;
}
