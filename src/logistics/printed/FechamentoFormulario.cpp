/*
 * Lays out the closing block of each form as a list of positioned texts, without touching printer,
 * screen or database. Each form is a table of entries saying what to print, under which condition
 * and at which line and column of the two column sets. One shared function walks the table, drops
 * the entries that do not apply, turns the rest into text and adds the caller's column offset. A
 * layout change is thus a change of table numbers, while a new kind of value needs an enumerator
 * and its case in the text function.
 */
#include "logistics/printed/FechamentoFormulario.h"

#include <initializer_list>

#include "frame/DatabaseRoutines.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/DisplayFormat.h"

namespace zelva::formularios {
namespace {

// What a place of a block prints.
enum class Valor {
    Notas,
    Serie,
    Peso,
    Quantidade,
    Graus,
    PontoEmbarque,
    Remetente,
    Embarcador,
    // The two Curto values hold the same text as their full namesakes, cut to 35 characters.
    EmbarcadorCurto,
    CidadeGerenciador,
    NomeEmpresaGerenciador,
    NomeEmpresaCurto,
    Tavrelo,
    Diversos,
    ConsignatarioIni,
    Destino,
    RegistroTavrelo,
    RegistroMirquesa,
    MeioTransporte,
    Rodoviario,
    HoraLacre,
    NumeroLacre,
    Vias,
    CidadeData,
    // Dia to AnoCurto come from the day of printing, the three Emissao values from the note's
    // date.
    Dia,
    Mes,
    Ano,
    AnoCurto,
    DiaEmissao,
    MesEmissao,
    AnoEmissao,
    EstabelecimentoSif,
    EstabelecimentoLonvetra,
    CabecalhoLonvetra
};

// When a place prints.
enum class Quando { Sempre, DadosEmpresa, SemDadosEmpresa, Diversos, NaoDiversos };

// A line and a column of the block; line 0: not printed in that column set.
struct Lugar {
    // Zero is the default and marks an absent place, so {} in a table means "not on this paper".
    // Real lines must start at 1.
    int linha = 0;
    int coluna = 0;
};

// A place of the block in each column set: "METODO_C" and the other.
struct Campo {
    // The order of the members matters, because the tables fill them by position: value,
    // condition, "METODO_C" place, other place.
    Valor valor;
    Quando quando;
    Lugar metodoC;
    Lugar outro;
};

// The plants' own texts printed on their forms.
constexpr const char* kRegistroTavrelo = "S.I.F. 2021";
constexpr const char* kRegistroMirquesa = "S.I.F. 1811";
constexpr const char* kCabecalhoLonvetra = "LONVETRA ALIMENTOS S.A. - ESTABELECIMENTO S.I.F. 3040";

// The conditions come in opposite pairs. Two entries with the same place, one under Diversos and
// one under NaoDiversos, therefore cannot both print, and the tables use this to put either
// "DIVERSOS" or the real name in a box.
bool imprime(Quando quando, const DadosFechamento& d)
{
    switch (quando) {
    case Quando::Sempre: return true;
    case Quando::DadosEmpresa: return d.dadosEmpresa;
    case Quando::SemDadosEmpresa: return !d.dadosEmpresa;
    case Quando::Diversos: return d.imprimeDiversos;
    case Quando::NaoDiversos: return !d.imprimeDiversos;
    }
    // Reached only by a condition without a case above; such an entry would silently not print.
    return false;
}

// The single parts of a date print in the normal font and everything else in comp17. CidadeData is
// not listed, so the city keeps comp17 although it shares the line with the date.
bool tipoNormal(Valor v)
{
    switch (v) {
    case Valor::Dia:
    case Valor::Mes:
    case Valor::Ano:
    case Valor::AnoCurto:
    case Valor::DiaEmissao:
    case Valor::MesEmissao:
    case Valor::AnoEmissao: return true;
    default: return false;
    }
}

QString mesDe(TDateTime data) { return PegaNomeMes(toQDate(data).month()); }

// Turns a kind of value into the text to print. There is no default case: an enumerator without
// its own case ends at the last return and prints as an empty text.
QString texto(Valor v, const DadosFechamento& d)
{
    switch (v) {
    case Valor::Notas: return d.notas;
    case Valor::Serie: return d.serie;
    case Valor::Peso: return TextoPeso(d.totalPeso);
    case Valor::Quantidade: return TextoQuantidade(d.totalQuantidade);
    // With the screen's starting values this reads "0 GRAUS"; the space stays even when one of the
    // two boxes is empty.
    case Valor::Graus: return d.grau1 + u' ' + d.grau2;
    case Valor::PontoEmbarque: return d.pontoEmbarque;
    case Valor::Remetente: return d.remetente;
    case Valor::Embarcador: return d.embarcador;
    // A shorter name is left as it is, not filled up to 35.
    case Valor::EmbarcadorCurto: return d.embarcador.left(35);
    case Valor::CidadeGerenciador: return d.cidadeGerenciador;
    case Valor::NomeEmpresaGerenciador: return d.nomeEmpresaGerenciador;
    case Valor::NomeEmpresaCurto: return d.nomeEmpresaGerenciador.left(35);
    case Valor::Tavrelo: return QStringLiteral("TAVRELO");
    case Valor::Diversos: return QStringLiteral("DIVERSOS");
    case Valor::ConsignatarioIni: return d.consignatarioIni;
    case Valor::Destino: return d.destino;
    case Valor::RegistroTavrelo: return QString::fromUtf8(kRegistroTavrelo);
    case Valor::RegistroMirquesa: return QString::fromUtf8(kRegistroMirquesa);
    case Valor::MeioTransporte: return d.meioTransporte;
    case Valor::Rodoviario: return QStringLiteral("Rodoviário - ") + d.meioTransporte;
    // In this mask nn stands for the minutes, as mm would be read as the month. The value is a
    // fraction of a day, so 0 prints as "00:00:00".
    case Valor::HoraLacre: return FormatDateMask(d.horaLacre, QStringLiteral("hh:nn:ss"));
    case Valor::NumeroLacre: return d.numeroLacre;
    // At least two digits: 3 copies print as "03", 12 as "12".
    case Valor::Vias: return FormatNumberMask(double(d.vias), QStringLiteral("00"));
    // The city is filled to 24 places before the comma is added, so for names up to that length
    // the comma is the 25th character and does not move with the name.
    case Valor::CidadeData: return CompletaEspacosEsquerda(d.cidadeNota, 24) + u',';
    case Valor::Dia: return FormatDateMask(d.hoje, QStringLiteral("dd"));
    case Valor::Mes: return mesDe(d.hoje);
    case Valor::Ano: return FormatDateMask(d.hoje, QStringLiteral("yyyy"));
    case Valor::AnoCurto: return FormatDateMask(d.hoje, QStringLiteral("yy"));
    case Valor::DiaEmissao: return FormatDateMask(d.emissao, QStringLiteral("dd"));
    case Valor::MesEmissao: return mesDe(d.emissao);
    case Valor::AnoEmissao: return FormatDateMask(d.emissao, QStringLiteral("yyyy"));
    // The dash follows the name directly: "ABC" with number 123 gives "ABC- S.I.F 123". The number
    // comes from the screen's box, which is empty when the company does not ask for it.
    case Valor::EstabelecimentoSif: return d.estabelecimentoOrigemNota + QStringLiteral("- S.I.F ") + d.sif;
    // An origin typed by the user wins over the note's own; a box holding only spaces counts as
    // not typed.
    case Valor::EstabelecimentoLonvetra:
        return !d.estabelecimentoOrigem.trimmed().isEmpty()
                   ? d.estabelecimentoOrigem
                   : d.estabelecimentoOrigemNota + QStringLiteral("- S.I.F ") + d.sif;
    case Valor::CabecalhoLonvetra: return QString::fromUtf8(kCabecalhoLonvetra);
    }
    return {};
}

// Builds the texts of one block in table order. Lines are positions on the page and are used as
// they stand; only the column is moved, by d.col.
std::vector<TextoPagina> bloco(const DadosFechamento& d, std::initializer_list<Campo> campos)
{
    std::vector<TextoPagina> textos;
    for (const Campo& c : campos) {
        // The set is chosen once for each entry, so an entry may print on one paper and be absent
        // from the other.
        const Lugar& lugar = d.metodoC ? c.metodoC : c.outro;
        if (lugar.linha == 0 || !imprime(c.quando, d))
            continue;
        const TFontes fonte = tipoNormal(c.valor) ? TFontes{normal} : TFontes{comp17};
        textos.emplace_back(lugar.linha, d.col + lugar.coluna, texto(c.valor, d), fonte);
    }
    return textos;
}

// A block of one column set: the same place in both.
Campo um(Valor v, Quando q, Lugar l) { return {v, q, l, l}; }

using V = Valor;
using Q = Quando;

}  // namespace

// Three decimals with grouped thousands, filled to 15 places: 1234.5 takes nine characters and
// gets six spaces, so weights of different size end in the same column.
QString TextoPeso(double peso) { return CompletaEspacosEsquerda(FormatNumberMask(peso, QStringLiteral(",0.000")), 15); }

QString TextoQuantidade(double quantidade)
{
    // Same idea with two decimals and 10 places: 1234.5 takes eight characters and gets two
    // spaces.
    return CompletaEspacosEsquerda(FormatNumberMask(quantidade, QStringLiteral(",0.00")), 10);
}

// clang-format off
std::vector<TextoPagina> TotaisCertificadoSanitario(const DadosFechamento& d)
{
    // Boarding point, sender and shipper have a place under "METODO_C" only; their empty second
    // place drops them from the other paper. The consignee also changes line, from 27 to 26.
    return bloco(d, {
        {V::Notas, Q::Sempre, {23, 24}, {23, 32}},
        {V::Serie, Q::Sempre, {23, 44}, {23, 60}},
        {V::Peso, Q::Sempre, {23, 66}, {23, 76}},
        {V::Quantidade, Q::Sempre, {23, 87}, {23, 97}},
        {V::Graus, Q::Sempre, {23, 103}, {23, 113}},
        {V::PontoEmbarque, Q::Sempre, {26, 31}, {}},
        {V::Remetente, Q::Sempre, {26, 95}, {}},
        {V::Embarcador, Q::Sempre, {28, 97}, {}},
        {V::CidadeGerenciador, Q::DadosEmpresa, {26, 37}, {26, 37}},
        {V::NomeEmpresaGerenciador, Q::DadosEmpresa, {26, 103}, {26, 103}},
        {V::Tavrelo, Q::Sempre, {27, 25}, {27, 33}},
        {V::Diversos, Q::Diversos, {27, 89}, {27, 103}},
        {V::ConsignatarioIni, Q::NaoDiversos, {27, 99}, {26, 95}},
        {V::RegistroTavrelo, Q::DadosEmpresa, {28, 47}, {28, 47}},
        {V::NomeEmpresaGerenciador, Q::DadosEmpresa, {28, 103}, {28, 103}},
        {V::MeioTransporte, Q::SemDadosEmpresa, {29, 28}, {29, 35}},
        {V::Rodoviario, Q::DadosEmpresa, {29, 39}, {29, 39}},
        {V::Diversos, Q::Diversos, {29, 96}, {29, 96}},
        {V::Destino, Q::NaoDiversos, {29, 92}, {29, 96}},
        {V::HoraLacre, Q::Sempre, {30, 38}, {30, 47}},
        {V::NumeroLacre, Q::Sempre, {30, 89}, {30, 100}},
        {V::Vias, Q::Sempre, {31, 79}, {31, 87}},
        {V::Dia, Q::Sempre, {34, 87}, {34, 94}},
        {V::Mes, Q::Sempre, {34, 97}, {34, 106}},
        {V::Ano, Q::Sempre, {34, 122}, {34, 135}}});
}

// The Tavrelo guide: the "METODO_C" paper asks the boarding point, the
// sender and the shipper higher up, the origin establishment with the
// plant's inspection number, and the city before the date.
std::vector<TextoPagina> TotaisGuiaTransitoTavrelo(const DadosFechamento& d)
{
    // EstabelecimentoSif and CidadeData are the entries with no place outside "METODO_C". The
    // transport line keeps one place per paper and changes only its wording, with "Rodoviário - "
    // in front when the company data is printed.
    return bloco(d, {
        {V::Notas, Q::Sempre, {23, 24}, {23, 32}},
        {V::Serie, Q::Sempre, {23, 44}, {23, 60}},
        {V::Peso, Q::Sempre, {23, 66}, {23, 76}},
        {V::Quantidade, Q::Sempre, {23, 87}, {23, 97}},
        {V::Graus, Q::Sempre, {23, 103}, {23, 113}},
        {V::PontoEmbarque, Q::Sempre, {24, 31}, {26, 31}},
        {V::Remetente, Q::Sempre, {24, 95}, {28, 31}},
        {V::Embarcador, Q::Sempre, {26, 97}, {28, 97}},
        {V::EstabelecimentoSif, Q::Sempre, {25, 31}, {}},
        {V::Tavrelo, Q::Sempre, {27, 25}, {27, 33}},
        {V::Diversos, Q::Diversos, {27, 89}, {27, 103}},
        {V::ConsignatarioIni, Q::NaoDiversos, {27, 99}, {27, 103}},
        {V::RegistroTavrelo, Q::DadosEmpresa, {28, 47}, {30, 120}},
        {V::MeioTransporte, Q::SemDadosEmpresa, {29, 28}, {29, 35}},
        {V::Rodoviario, Q::DadosEmpresa, {29, 28}, {29, 35}},
        {V::Diversos, Q::Diversos, {29, 96}, {29, 96}},
        {V::Destino, Q::NaoDiversos, {29, 92}, {29, 96}},
        {V::HoraLacre, Q::Sempre, {30, 38}, {30, 47}},
        {V::NumeroLacre, Q::Sempre, {30, 89}, {30, 100}},
        {V::Vias, Q::Sempre, {31, 79}, {31, 87}},
        {V::CidadeData, Q::Sempre, {32, 60}, {}},
        {V::Dia, Q::Sempre, {32, 87}, {34, 94}},
        {V::Mes, Q::Sempre, {32, 97}, {34, 106}},
        {V::Ano, Q::Sempre, {32, 122}, {34, 135}}});
}

// Cassilândia's paper: the totals one line lower, no plant registration,
// the shipper and the company cut to the 35 places of their boxes; the
// "METODO_C" date line starts with the city and ends with a two-digit
// year. Notes, series, weight and quantity each have a box of their own.
std::vector<TextoPagina> TotaisGuiaTransitoTavreloCassilandia(const DadosFechamento& d)
{
    // The two year entries complement each other: AnoCurto has only a "METODO_C" place and Ano
    // only the other one, so one year prints on either paper. If a place is given to one, the
    // other must lose it.
    return bloco(d, {
        {V::Notas, Q::Sempre, {24, 24}, {24, 25}},
        {V::Serie, Q::Sempre, {24, 44}, {24, 44}},
        {V::Peso, Q::Sempre, {24, 66}, {24, 76}},
        {V::Quantidade, Q::Sempre, {24, 87}, {24, 92}},
        {V::Graus, Q::Sempre, {24, 103}, {24, 113}},
        {V::PontoEmbarque, Q::Sempre, {26, 31}, {26, 31}},
        {V::EmbarcadorCurto, Q::Sempre, {26, 95}, {26, 95}},
        {V::NomeEmpresaCurto, Q::DadosEmpresa, {28, 95}, {28, 95}},
        {V::Tavrelo, Q::Sempre, {27, 25}, {27, 33}},
        {V::Diversos, Q::Diversos, {27, 89}, {27, 103}},
        {V::ConsignatarioIni, Q::NaoDiversos, {27, 89}, {27, 103}},
        {V::MeioTransporte, Q::Sempre, {29, 28}, {29, 35}},
        {V::Diversos, Q::Diversos, {29, 96}, {29, 96}},
        {V::Destino, Q::NaoDiversos, {29, 96}, {29, 96}},
        {V::HoraLacre, Q::Sempre, {30, 38}, {30, 47}},
        {V::NumeroLacre, Q::Sempre, {30, 89}, {30, 100}},
        {V::Vias, Q::Sempre, {31, 79}, {31, 87}},
        {V::CidadeData, Q::Sempre, {34, 60}, {}},
        {V::Dia, Q::Sempre, {34, 87}, {34, 94}},
        {V::Mes, Q::Sempre, {34, 97}, {34, 106}},
        {V::AnoCurto, Q::Sempre, {34, 122}, {}},
        {V::Ano, Q::Sempre, {}, {34, 135}}});
}
// clang-format on

namespace {

// Mirquesa's guide and certificate share one paper.
std::vector<TextoPagina> totaisMirquesa(const DadosFechamento& d)
{
    // clang-format off
    return bloco(d, {
        um(V::Notas, Q::Sempre, {38, 30}),
        um(V::Serie, Q::Sempre, {38, 70}),
        um(V::Graus, Q::Sempre, {38, 110}),
        um(V::PontoEmbarque, Q::Sempre, {40, 30}),
        um(V::Remetente, Q::Sempre, {41, 30}),
        um(V::Diversos, Q::Diversos, {42, 30}),
        um(V::ConsignatarioIni, Q::NaoDiversos, {42, 30}),
        um(V::RegistroMirquesa, Q::DadosEmpresa, {43, 30}),
        um(V::NomeEmpresaGerenciador, Q::DadosEmpresa, {43, 30}),
        um(V::EstabelecimentoSif, Q::SemDadosEmpresa, {43, 30}),
        um(V::Diversos, Q::Diversos, {44, 30}),
        um(V::Destino, Q::NaoDiversos, {44, 30}),
        um(V::MeioTransporte, Q::Sempre, {46, 30}),
        um(V::HoraLacre, Q::Sempre, {47, 30}),
        um(V::NumeroLacre, Q::Sempre, {47, 80}),
        um(V::Vias, Q::Sempre, {49, 30}),
        um(V::CidadeData, Q::Sempre, {51, 40}),
        um(V::Dia, Q::Sempre, {51, 66}),
        um(V::Mes, Q::Sempre, {51, 72}),
        um(V::Ano, Q::Sempre, {51, 90})});
    // clang-format on
}

}  // namespace

// Both column sets are equal here, so "METODO_C" changes nothing on this paper. The table has no
// entry for weight or quantity, so the totals in the data do not appear in the block.
std::vector<TextoPagina> TotaisCertificadoSanitarioMirquesa(const DadosFechamento& d) { return totaisMirquesa(d); }

// Kept as a function of its own so that each document has its entry point; a change to the shared
// table moves the guide and the certificate together.
std::vector<TextoPagina> TotaisGuiaTransitoMirquesa(const DadosFechamento& d) { return totaisMirquesa(d); }

// Lonvetra's guide is dated by the note's emission.
std::vector<TextoPagina> TotaisGuiaTransitoLonvetra(const DadosFechamento& d)
{
    // clang-format off
    return bloco(d, {
        um(V::Notas, Q::Sempre, {24, 30}),
        um(V::Serie, Q::Sempre, {24, 60}),
        um(V::Peso, Q::Sempre, {24, 76}),
        um(V::Quantidade, Q::Sempre, {24, 97}),
        um(V::Graus, Q::Sempre, {24, 113}),
        um(V::PontoEmbarque, Q::Sempre, {26, 30}),
        um(V::Remetente, Q::Sempre, {26, 95}),
        um(V::Diversos, Q::Diversos, {27, 30}),
        um(V::ConsignatarioIni, Q::NaoDiversos, {27, 30}),
        um(V::CabecalhoLonvetra, Q::Sempre, {28, 30}),
        um(V::EstabelecimentoLonvetra, Q::Sempre, {29, 30}),
        um(V::Diversos, Q::Diversos, {30, 30}),
        um(V::Destino, Q::NaoDiversos, {30, 30}),
        um(V::MeioTransporte, Q::Sempre, {31, 30}),
        um(V::HoraLacre, Q::Sempre, {32, 30}),
        um(V::NumeroLacre, Q::Sempre, {32, 80}),
        um(V::Vias, Q::Sempre, {33, 30}),
        um(V::DiaEmissao, Q::Sempre, {35, 94}),
        um(V::MesEmissao, Q::Sempre, {35, 106}),
        um(V::AnoEmissao, Q::Sempre, {35, 130})});
    // clang-format on
}

}  // namespace zelva::formularios
