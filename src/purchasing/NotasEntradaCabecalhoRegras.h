#pragma once

#include <optional>

#include <QString>
#include <QVariant>

#include "platform/core/Currency.h"
#include "platform/core/Decimal.h"

// The rules behind fields of the note header and of its service and
// species item lists that decide without a screen: each gives the refusal
// to show (nothing when the value passes) or the state the header's fields
// take, so the editor, its item dialogs and the tests share one reading.
namespace zelva::cabecalho_nota {

// The NCM is registered in the fiscal classification: codes from "99" on
// are accepted unread; the others match a stored code by their digits,
// however either side is punctuated. The refusal to show, else nothing.
[[nodiscard]] std::optional<QString> RecusaNcm(const QString& ncm);

// The deferred ICMS percentage lies in 0..100 (both kept); empty passes.
[[nodiscard]] std::optional<QString> RecusaIcmsDiferido(const std::optional<Decimal>& percentual);

// A species row is not saved without its CFOP.
[[nodiscard]] std::optional<QString> RecusaCfopEspecie(const QString& cfop);

// The session's user may alter the values of notes: its employee row says
// so (no row, no right).
[[nodiscard]] bool UsuarioAutorizadoAlterarNotas();

// The substituted ICMS of the note's stored items (0 without items).
[[nodiscard]] Currency SomaIcmsSt(qint64 sequencialNota);

// The connection type and tension group of an energy or utility note.
struct LigacaoTensao {
    std::optional<int> tipoLigacao;
    std::optional<int> grupoTensao;
};
struct PainelEnergia {
    bool visivel = false;
    LigacaoTensao valores;
};
// Models "06", "28" and "29" show the panel and default the note's empty or
// zero values from the company's parameters (when above zero); any other
// model hides it and zeroes both.
[[nodiscard]] bool ModeloEnergia(const QString& modelo);
[[nodiscard]] PainelEnergia DecidePainelEnergia(const QString& modelo, const LigacaoTensao& nota,
                                                const std::optional<LigacaoTensao>& parametro);
// The company's parameters of the panel; nothing without a parameter row.
[[nodiscard]] std::optional<LigacaoTensao> ParametroEnergia(int empresa);

// The access key is typed only for a note not printed here (IMPRIME_NOTA 0)
// of an electronic model.
[[nodiscard]] bool ChaveAcessoEditavel(int imprimeNota, int eletronico);

// The entry date is free only while the note has no due date and no stored
// material item; an authorised NF-e, a return note or closed due dates leave
// the field as it is (nothing).
struct EstadoDataEntrada {
    bool vencimentosAbertos = false;
    QString descOrigem;
    QString situacaoNfe;
    bool possuiVencimento = false;
    bool possuiItemMaterial = false;
};
[[nodiscard]] std::optional<bool> DataEntradaHabilitada(const EstadoDataEntrada& estado);

// The flags of a note's entry category that choose the editor's tabs and
// panels (1 each; a missing flag read as 0).
struct FlagsCategoria {
    int servicos = 0;
    int frete = 0;
    int estoque = 0;
    int livroFiscal = 0;
    int contaDebito = 0;
    int objetoCustoItem = 0;
    int devolucao = 0;
    int imprimeNotaDevolucao = 0;
    int registro88Grf = 0;
    int importacao = 0;
    int notaComplemento = 0;
};

// What of the note the tab rules read.
struct NotaAbas {
    QString origem;                   // "M", "D", "R", "F", "E" or "A"
    bool devolucao = false;           // a customer-return note (DESC_ORIGEM "DEVOLUCAO")
    bool automatica = false;          // the note has cattle-species items
    bool editando = false;            // the header in edit or insert
    bool aprovacao = false;           // opened from the payables approval
    bool objetoCustoEntrada = false;  // configuration Utiliza_Objeto_Custo_Entrada is 1
};

// The visibility of the editor's tabs and of the groups of its tax tab.
struct Abas {
    bool itens = true;           // material items (TabSheet2)
    bool itensServico = false;   // material items of a service or freight category (TabSheet10)
    bool descricao = true;       // service or description items (TabSheet7)
    bool especie = true;         // cattle-species items (TabSheet8)
    bool devolucao = true;       // customer-return items (TabSheet4)
    bool impostos = true;        // TabSheet3
    bool rateioFrete = true;     // TabSheet5
    bool grupoIcms = true;       // "ICMS/IPI/PIS/COFINS/ISS"
    bool grupoIcmsAlto = false;  // the group at height 253
    bool grupoOutros = true;     // "Outros Impostos"
    bool operator==(const Abas&) const = default;
};

// Which fields of the transport panel stand.
enum class CamposTransporte {
    Todos,                    // carrier, plate, freight and transport modality
    SemModalidadeTransporte,  // carrier, plate and freight modality
    SoModalidadeFrete         // the freight modality alone
};

struct DecisaoFolders {
    bool categoriaEncontrada = false;
    Abas abas;
    // The "Complemento" group and its panels.
    bool complemento = false;
    bool transporte = false;
    bool transporteEditavel = false;
    CamposTransporte camposTransporte = CamposTransporte::Todos;
    bool painelComplemento = false;  // at height 67 when shown, else 0
    bool ordemCompra = false;
    // In edit: the carrier, plate, modality and weights are emptied.
    bool limpaTransporte = false;
    bool ocultaEmpenho = false;
    // Nothing when the category row is missing.
    std::optional<bool> cliente;
    bool limpaOutraParte = false;
    std::optional<int> imprimeNota;
};

// The first choice of the item tab made while the editor is shown.
[[nodiscard]] Abas EscolheAbaItens(const NotaAbas& nota, Abas abas);
// The tab rules over the category's flags (nothing: its row is missing),
// from the tabs as they stand: a tab no rule sets keeps its state.
[[nodiscard]] DecisaoFolders MostraFolders(const NotaAbas& nota, const std::optional<FlagsCategoria>& categoria,
                                           const Abas& atuais);
// The flags of the category; nothing when no row has that key.
[[nodiscard]] std::optional<FlagsCategoria> LeFlagsCategoria(const QVariant& categoria);
// The category's name as the user may use it: active and, when reserved,
// listed for the session's user; nothing otherwise.
struct CategoriaPermitida {
    QString descricao;
    double notaTransferenciaIcms = 0;
    double possuiRegimeEspecial = 0;
};
[[nodiscard]] std::optional<CategoriaPermitida> LeCategoriaPermitida(const QVariant& categoria);

// A company of country 5860 works with the stamped-invoice panel and the
// "IVA" captions, and its summary taxes are not changed by hand.
struct LayoutPais {
    bool painelTimbrado = false;
    QString grupoImpostos;
    QString colunaIcms;
    bool modificaTributacao = true;
};
[[nodiscard]] LayoutPais DecideLayoutPais(int codigoPais);

// The audit text of a changed note number.
[[nodiscard]] QString TextoAlteracaoNumero(const QString& antigo, const QString& novo, const QString& usuario,
                                           const QString& data);

}  // namespace zelva::cabecalho_nota
