#include "logistics/printed/RotinasImpressao.h"

#include <array>
#include <string_view>

#include "logistics/printed/CertificadoVistoria.h"

namespace zelva::formularios {
namespace {

using Tela = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// A plant's paper: where its product lines go (the first and last line, and
// the columns of quantity, species, description and weight) and its
// closing block.
struct Papel {
    int linhaInicial;
    int linhaFinal;
    int colunaQuantidade;
    int colunaEspecie;
    int colunaDescricao;
    int colunaPeso;
    void (Tela::*fechamento)();
};

constexpr Papel kTavrelo{12, 21, 24, 36, 50, 100, &Tela::ImprimeTotaisGuiaTransitoTavrelo};
constexpr Papel kTavreloCertificado{12, 21, 24, 36, 50, 100, &Tela::ImprimeTotaisCertificadoSanitario};
constexpr Papel kCassilandia{12, 22, 24, 36, 50, 100, &Tela::ImprimeTotaisGuiaTransitoTavreloCassilandia};
constexpr Papel kLonvetra{12, 22, 24, 36, 50, 100, &Tela::ImprimeTotaisGuiaTransitoLonvetra};
constexpr Papel kMirquesaGuia{20, 36, 30, 42, 56, 120, &Tela::ImprimeTotaisGuiaTransitoMirquesa};
constexpr Papel kMirquesaCertificado{20, 36, 30, 42, 56, 120, &Tela::ImprimeTotaisCertificadoSanitarioMirquesa};

// The note's product lines from the paper's first line, a form after the
// other, each form that goes on closed by its own totals on the line after
// its last; then the closing block with the note's.
void imprime(Tela& t, const Papel& p)
{
    t.LinIni = p.linhaInicial;
    t.Lin = t.LinIni;
    t.Col = 0;
    t.Total_Quantidade = t.Total_Peso = 0;
    t.Total_Formulario_Qtde = t.Total_Formulario_Peso = 0;
    t.ImprimeDiversos = t.ChecouDiversos = false;
    TQuery& q = t.Q_Relatorio;
    q.First();
    t.Consignatario_Ini = q.FieldByName(QStringLiteral("CONSIGNATARIO_INI")).AsString();
    t.Destino_Ini = q.FieldByName(QStringLiteral("DESTINO_INI")).AsString();
    TField& especie = q.FieldByName(QStringLiteral("NATUREZA_VOLUME"));
    TField& descricao = q.FieldByName(QStringLiteral("DESCRICAO"));
    for (; !q.Eof(); q.Next()) {
        t.VerificaDiversos();
        if (t.Lin > p.linhaFinal) {
            t.RDprint1.ImpF(p.linhaFinal + 1, t.Col + p.colunaQuantidade, TextoQuantidade(t.Total_Formulario_Qtde),
                            {comp17});
            t.RDprint1.ImpF(p.linhaFinal + 1, t.Col + p.colunaPeso, TextoPeso(t.Total_Formulario_Peso), {comp17});
            t.RDprint1.Novapagina();
            t.Lin = t.LinIni;
            t.Total_Formulario_Qtde = t.Total_Formulario_Peso = 0;
        }
        // Summed in double, as the forms always did: a quantity and a weight.
        const double qtde = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        const double kg = q.FieldByName(QStringLiteral("PESO")).AsFloat();
        t.RDprint1.ImpF(t.Lin, t.Col + p.colunaQuantidade, TextoQuantidade(qtde), {comp17});
        t.RDprint1.ImpF(t.Lin, t.Col + p.colunaEspecie, especie.AsString(), {comp17});
        t.RDprint1.ImpF(t.Lin, t.Col + p.colunaDescricao, Tela::RemoveChar(descricao.AsString()), {comp17});
        t.RDprint1.ImpF(t.Lin, t.Col + p.colunaPeso, TextoPeso(kg), {comp17});
        t.Total_Quantidade += qtde;
        t.Total_Peso += kg;
        t.Total_Formulario_Qtde += qtde;
        t.Total_Formulario_Peso += kg;
        ++t.Lin;
    }
    q.Last();
    (t.*p.fechamento)();
}

struct Rotina {
    std::string_view nome;
    RotinaImpressao rotina;
};

// Sinop is a Tavrelo plant: its guide reads the Tavrelo variant of the
// note's lines.
// clang-format off
const std::array<Rotina, 7> kRotinas{{
    {"ex_impressao_guia_transito_tavrelo", [](Tela& t) { imprime(t, kTavrelo); }},
    {"ex_impressao_guia_transito_sinop", [](Tela& t) { imprime(t, kTavrelo); }},
    {"ex_impressao_guia_transito_tavrelo_cassilandia", [](Tela& t) { imprime(t, kCassilandia); }},
    {"ex_impressao_guia_transito_mirquesa", [](Tela& t) { imprime(t, kMirquesaGuia); }},
    {"ex_impressao_guia_transito_lonvetra", [](Tela& t) { imprime(t, kLonvetra); }},
    {"ex_impressao_certificado_sanitario_tavrelo", [](Tela& t) { imprime(t, kTavreloCertificado); }},
    {"ex_impressao_certificado_sanitario_mirquesa", [](Tela& t) { imprime(t, kMirquesaCertificado); }},
}};
// clang-format on

}  // namespace

RotinaImpressao RotinaDeImpressao(const QString& nome)
{
    const QByteArray texto = nome.toUtf8();
    const std::string_view procurado(texto.constData(), std::size_t(texto.size()));
    for (const Rotina& r : kRotinas)
        if (r.nome == procurado)
            return r.rotina;
    return nullptr;
}

}  // namespace zelva::formularios
