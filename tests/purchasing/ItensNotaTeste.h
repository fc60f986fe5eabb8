/*
 * Lets the item rules and checks run without the real item editor. EditorDoItem answers their
 * questions from the fields of an open item query or from plain members a test sets, and records
 * what they ask or focus. ItensNotaTeste supplies that query: a test calls abreItens with a note,
 * edits the current item and passes editor to the code under test.
 */
#pragma once

#include <optional>

#include "platform/database/Query.h"
#include "purchasing/NotasEntradaItemGravacaoSql.h"
#include "purchasing/NotasEntradaItemVerificacoes.h"
#include "SessaoNotas.h"

namespace zelva::test {

// An edit of the item editor as the situation rules see it: the item's
// field, zeroed only while the item is edited.
class CampoDoItem final : public CampoRegras {
public:
    // Keeps a reference to the query, not to a field, and looks the field up at each call. It thus
    // follows the current record and survives a reopening of the query.
    CampoDoItem(TQuery& itens, const char* nome) : m_itens(itens), m_nome(QString::fromLatin1(nome)) {}
    // Null is told apart from zero: a null field gives no value, a field holding 0 gives 0.0.
    [[nodiscard]] std::optional<double> Valor() const override
    {
        const TField& f = m_itens.FieldByName(m_nome);
        if (f.IsNull())
            return std::nullopt;
        return f.AsDecimal().toDouble();
    }
    void Zera() override
    {
        if (m_itens.Editing())
            m_itens.FieldByName(m_nome).SetAsInteger(0);
    }
    // Enabling, read-only state and colour leave no trace here, so a test sees the rules only
    // through values and labels.
    void Habilita(bool) override {}
    void SomenteLeitura(bool) override {}
    void Colore(CorCampo) override {}

private:
    TQuery& m_itens;
    QString m_nome;
};

class RotuloDoItem final : public RotuloRegras {
public:
    void Descricao(const QString& t) override { texto = t; }
    QString texto;
};

// The item editor with its edits over the item's fields, its lots and its
// box as the test sets them, and the edit last focused.
class EditorDoItem final : public EditorItemVerificado {
public:
    explicit EditorDoItem(TQuery& itens)
        : aliquotaIcms(itens, "ICMS"),
          valorIcms(itens, "VALOR_ICMS_NFE"),
          aliquotaIpi(itens, "IPI"),
          valorIpi(itens, "VALOR_IPI_NFE"),
          aliquotaPis(itens, "ALIQUOTA_PERCENTUAL_PIS"),
          valorPis(itens, "VALOR_PIS_NFE"),
          aliquotaCofins(itens, "ALIQUOTA_PERCENTUAL_COFINS"),
          valorCofins(itens, "VALOR_COFINS_NFE")
    {}
    RotuloRegras& TextoBaseCredito() override { return baseCredito; }
    RotuloRegras& TextoTipoCredito() override { return tipoCredito; }
    CampoRegras& AliquotaIcms() override { return aliquotaIcms; }
    CampoRegras& ValorIcms() override { return valorIcms; }
    CampoRegras& AliquotaIpi() override { return aliquotaIpi; }
    CampoRegras& ValorIpi() override { return valorIpi; }
    CampoRegras& AliquotaPis() override { return aliquotaPis; }
    CampoRegras& ValorPis() override { return valorPis; }
    CampoRegras& AliquotaCofins() override { return aliquotaCofins; }
    CampoRegras& ValorCofins() override { return valorCofins; }
    bool AplicacaoDireta() const override { return aplicacaoDireta; }
    // Notes which item was asked for and returns the preset total whatever the item; with nothing
    // preset there is no total.
    std::optional<Decimal> TotalLote(const QVariant& sequencialItem) override
    {
        loteLido = sequencialItem;
        return totalLote;
    }
    // Only the last focus is kept, and Nenhum means that none was asked for.
    void Foca(CampoItemNota campo) override { focado = campo; }

    RotuloDoItem baseCredito, tipoCredito;
    CampoDoItem aliquotaIcms, valorIcms, aliquotaIpi, valorIpi, aliquotaPis, valorPis, aliquotaCofins, valorCofins;
    bool aplicacaoDireta = false;
    std::optional<Decimal> totalLote;
    QVariant loteLido;
    CampoItemNota focado = CampoItemNota::Nenhum;
};

// The demo's session with a note's material items as the header editor
// lists them (cached, saved by the item list's own statements).
class ItensNotaTeste : public SessaoNotas {
protected:
    using SessaoNotas::SessaoNotas;

    // The query is closed before the base class takes the session down.
    void TearDown() override
    {
        itens.Close();
        SessaoNotas::TearDown();
    }

    void abreItens(double nota)
    {
        // Closing first lets a test open a second note with the same query.
        itens.Close();
        // The outer join keeps items that have no ITEM_NOTA row. NCM_ITEM is the item's own NCM
        // and takes the note's only when that is null.
        itens.SQL.SetText(QStringLiteral(
            "SELECT V.*, NVL(V.NCM, IT.NCM) NCM_ITEM\n"
            "  FROM ZELVA_MAT.V_ITEM_ENTRADA V, ZELVA_NFE.ITEM_NOTA IT\n"
            " WHERE IT.ID_ITEM_NOTA(+) = V.ID_ITEM_NOTA AND V.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
            " ORDER BY V.SEQUENCIAL_ITEM_ENTRADA"));
        gravacao.ModifySQL.SetText(QString::fromUtf8(kSqlModificaItemEntrada));
        gravacao.DeleteSQL.SetText(QString::fromUtf8(kSqlExcluiItemEntrada));
        itens.UpdateObject = &gravacao;
        // Edits stay in the cache until they are applied, and are then written by the two
        // statements above, since the rows come from a view with a join.
        itens.CachedUpdates = true;
        itens.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(nota);
        itens.Open();
    }
    TField& item(const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); }
    EstadoItensNota estado() { return {alterou, confirmou, difMercadoria}; }

    // Must stay declared before editor, whose fields bind to it on construction.
    TQuery itens{database};
    TUpdateSQL gravacao;
    EditorDoItem editor{itens};
    bool alterou = false;
    bool confirmou = false;
    Currency difMercadoria;
};

}  // namespace zelva::test
