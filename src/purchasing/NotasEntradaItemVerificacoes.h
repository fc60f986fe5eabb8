#pragma once

// The checks a material item of a purchase note passes before it is posted,
// in their order, over the header editor's item list (Q_Item_Entrada, the
// row being posted) and what the editor knows of the note. The header
// editor calls them from Q_Item_EntradaBeforePost:
//
//     EditorItemTela editor(*ItemEditor);  // NotasEntradaItemFluxo.h
//     VerificaAntesGravarItem(DataSet, NotaDoItem{...header values...}, editor,
//                             EstadoItensNota{v_AlterouQuery, v_ConfirmaAlteracao, dif_mercadoria});
//
// which tells the first refusal, sends the user to its edit and stops the
// post; PrimeiraRecusaItem gives that refusal without telling it (tests and
// the bench). The rules of the ICMS, IPI and PIS/COFINS situations, the
// entry CFOP, the credit base and type and the natural-person supplier are
// those of RegrasNotasEntrada: called here, never repeated.
#include <memory>
#include <optional>

#include <QString>
#include <QVariant>

#include "platform/core/Currency.h"
#include "platform/core/Decimal.h"
#include "purchasing/U_NotasEntradaRegras.h"

namespace zelva {

class TQuery;

// The edit of the item editor a refusal sends the user to; the format list
// stands on the editor's "ICMS ST" tab, which is shown first.
enum class CampoItemNota {
    Nenhum,
    BaseIcmsSt,
    AliquotaIcmsSt,
    ValorIcmsSt,
    FormatoIcmsSt,
    NotaRemessa,
    ReducaoIcms,
    AliquotaInterna,
};

// How a refusal is told: the error dialog; the box captioned "Atenção" with
// the error icon (the deferred ICMS); the warning box under its own title
// (the natural-person supplier).
enum class CaixaRecusaItem { Erro, AtencaoErro, Aviso };

struct RecusaItemNota {
    QString mensagem;
    CaixaRecusaItem caixa = CaixaRecusaItem::Erro;
    QString titulo;
    CampoItemNota campo = CampoItemNota::Nenhum;

    bool operator==(const RecusaItemNota&) const = default;
};

// The item editor as the checks see it: the credit texts, the rate and
// value edits the situation checks read and enable, the "Aplicação Direta"
// box, the total of the item's lots and the edit a refusal focuses.
class EditorItemVerificado {
public:
    [[nodiscard]] virtual RotuloRegras& TextoBaseCredito() = 0;  // DBText14
    [[nodiscard]] virtual RotuloRegras& TextoTipoCredito() = 0;  // DBText15
    [[nodiscard]] virtual CampoRegras& AliquotaIcms() = 0;       // DBEdit18
    [[nodiscard]] virtual CampoRegras& ValorIcms() = 0;          // DBEdit5
    [[nodiscard]] virtual CampoRegras& AliquotaIpi() = 0;        // DBEdit21
    [[nodiscard]] virtual CampoRegras& ValorIpi() = 0;           // DBEdit48
    [[nodiscard]] virtual CampoRegras& AliquotaPis() = 0;        // DBEdit53
    [[nodiscard]] virtual CampoRegras& ValorPis() = 0;           // DBEdit56
    [[nodiscard]] virtual CampoRegras& AliquotaCofins() = 0;     // DBEdit54
    [[nodiscard]] virtual CampoRegras& ValorCofins() = 0;        // DBEdit57
    [[nodiscard]] virtual bool AplicacaoDireta() const = 0;      // CheckBox1
    // The quantity of the item's lots (Q_TotalLote reopened for the item);
    // nothing when it holds none.
    [[nodiscard]] virtual std::optional<Decimal> TotalLote(const QVariant& sequencialItem) = 0;
    // The edit shown (its tab first) and focused after a refusal.
    virtual void Foca(CampoItemNota campo) = 0;

protected:
    ~EditorItemVerificado() = default;
};

// What the checks read of the note and of the header editor's state.
struct NotaDoItem {
    double codigoFornecedor = 0;
    QString formaCalculoDifal;  // "D": the double base
    double notaTransferenciaIcms = 0;
    double possuiRegimeEspecial = 0;
    double realizaApontamentoRetornoNotaRemessa = 0;
};

// The header editor's state of the item change: the row held changed data,
// its post went through (cleared here; the after-post rule sets it), and
// the goods value the items' changes added since the editor was shown.
struct EstadoItensNota {
    bool& alterouQuery;
    bool& confirmaAlteracao;
    Currency& difMercadoria;
};

// What the checks read of the database besides the situation rules' facts.
class FatosVerificacaoItem {
public:
    struct SituacaoIcmsSt {
        int substituicaoTributaria = 0;
        int tipoReducao = 0;
    };
    // The ICMS code's ST flag and reduction kind; nothing without a row.
    [[nodiscard]] virtual std::optional<SituacaoIcmsSt> SituacaoIcms(const QString& cst) = 0;
    // The quantity in the material's stock unit; nothing when the database
    // gives no row.
    [[nodiscard]] virtual std::optional<QVariant> QuantidadeConvertida(const QVariant& material,
                                                                       const QVariant& quantidade,
                                                                       const QVariant& unidade) = 0;
    // The NCM rule's refusal (codes from "99" pass unread).
    [[nodiscard]] virtual std::optional<QString> RecusaNcm(const QString& ncm) = 0;

protected:
    ~FatosVerificacaoItem() = default;
};

// The reads on "Data_Base", each statement prepared once for the life of
// the object: the checks run on every post of an item.
class FatosVerificacaoItemBanco final : public FatosVerificacaoItem {
public:
    FatosVerificacaoItemBanco();
    ~FatosVerificacaoItemBanco();
    [[nodiscard]] std::optional<SituacaoIcmsSt> SituacaoIcms(const QString& cst) override;
    [[nodiscard]] std::optional<QVariant> QuantidadeConvertida(const QVariant& material, const QVariant& quantidade,
                                                               const QVariant& unidade) override;
    [[nodiscard]] std::optional<QString> RecusaNcm(const QString& ncm) override;

private:
    struct Consultas;
    std::unique_ptr<Consultas> m_consultas;
};

// The outcome of the chain: the first refusal (nothing: the item may be
// posted), whether the row held changed data once that was asked (the
// refusals before it leave the flags alone), and what the row adds to the
// note's goods value (its new total less its old one) when it passed.
struct ItemVerificado {
    std::optional<RecusaItemNota> recusa;
    std::optional<bool> alterouQuery;
    Currency diferencaMercadoria;
};

// The checks over the item row being posted. They write into the row as
// they pass: the NCM from NCM_ITEM, the quantity in the stock unit, the
// direct application flag, the ST base, rate and reduction of a code
// without ST with credit, the shipment note of a category that records no
// return. Database errors travel on.
[[nodiscard]] ItemVerificado PrimeiraRecusaItem(TQuery& item, const NotaDoItem& nota, EditorItemVerificado& editor,
                                                FatosRegras& regras, FatosVerificacaoItem& fatos);

// The chain as the item list's before-post rule: the flags set, the
// refusal told, its edit focused and the post stopped (silent abort); else
// the goods difference added to the state's.
void VerificaAntesGravarItem(TQuery& item, const NotaDoItem& nota, EditorItemVerificado& editor,
                             const EstadoItensNota& estado);

// Tells a refusal as its box asks.
void MostraRecusaItem(const RecusaItemNota& recusa);

}  // namespace zelva
