#pragma once

#include <map>
#include <optional>

#include <QColor>
#include <QString>

#include "platform/core/Currency.h"
#include "platform/core/Decimal.h"

// What the receivable-title editor decides without its widgets: which
// field groups it locks or frees for a title, the daily interest and fine a
// collection species gives a value, and how the approval button and band
// read for a situation.
namespace zelva {

// The field groups the locks act on, each an edit (or the three dates) and
// its look-up button when it has one.
enum class GrupoCampo {
    Numero,
    Agente,
    Cliente,
    ContaContabil,
    ObjetoCusto,
    Valor,
    Indice,
    Datas,
    Mora,
    Multa,
    EspecieCobranca,
    Banco,
    Desconto,
    Despesas,
    Especie,
    Empresa,
};

// Livre: writable, white, its button on. Travado: read-only, grey, its
// button off. Desabilitado: the edit itself off, grey, its button off.
// SomenteLeitura: read-only and grey, its button as it was.
enum class EstadoCampo { Livre, Travado, Desabilitado, SomenteLeitura };

using TravasCampos = std::map<GrupoCampo, EstadoCampo>;

// What the locks of a title depend on.
struct SituacaoTitulo {
    bool inserindo = false;
    QString origem;
    // ALTERAR_TITULO of the user's ZELVA_RH.FUNCIONARIO row is "1".
    bool alteraTitulo = false;
    // The company's CODIGO_ESPECIE_COBRANCA is 0.
    bool especieCobrancaZero = false;
    // Both DATA_INTEGRACAO and NUMERO_RECNO_LEGADO are filled.
    bool integrado = false;
    // The configuration's utiliza_replicacao_dados is 1.
    bool replicacao = false;
};

// The locks at the show, by insert state, origin and the user's right;
// a group not in the map keeps its state.
[[nodiscard]] TravasCampos TravasAbertura(const SituacaoTitulo& titulo);

// The locks of a manual title under approval: true frees what a new title
// frees; false locks it, leaving the accounting account and cost object
// free for an origin "D" title of a company that does not require approval
// of manual titles (OBRIG_APROV_RECEBER_MANUAIS 0).
[[nodiscard]] TravasCampos TravasAprovacao(bool ativa, const SituacaoTitulo& titulo, bool obrigaAprovacaoManuais);

// The daily interest and the fine a collection species gives a value, for
// the fields it sets (a species' 0 sets nothing). With "METODO_C" (upper
// case) the species' daily interest is an amount and its fine a percentage
// of the value; with any other setting the other way round. A percentage
// gives its share of the value to the cent (Currency::aplicaPercentual).
struct MoraMulta {
    std::optional<Currency> moraDiaria;
    std::optional<Currency> multa;
};
[[nodiscard]] MoraMulta CalculaMoraMulta(Currency valor, const Decimal& mora, const Decimal& multa,
                                         const QString& calculoMora, const QString& calculoMulta);

// The approval button: "Enviar Aprovação" for a pending title, "Retornar
// Edição" for any other situation; and its hint.
struct BotaoAprovacao {
    QString caption;
    QString hint;
};
[[nodiscard]] BotaoAprovacao TextoBotaoAprovacao(const QString& situacao);

// The approval band: its caption ("Aprovação", "Reprovação"), text and
// background colours; an empty situation counts as pending.
struct FaixaAprovacao {
    QString rotulo;
    QColor texto;
    QColor fundo;
};
[[nodiscard]] FaixaAprovacao CoresSituacaoAprovacao(const QString& situacao);

}  // namespace zelva
