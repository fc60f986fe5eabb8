// The note header's field helpers: the transport modality and the plate,
// the document model with the access key and the energy panel, the stamped
// number, the freight cities and the entry-date lock.
#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "purchasing/NotasEntradaCabecalhoRegras.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

#include <QLabel>
#include <QTabWidget>

namespace zelva {

namespace {

// The chosen code of a search, or nothing when the user gave up.
std::optional<QVariant> escolhaPesquisa(const QString& sql)
{
    // Invalid and null picks both become nullopt, so callers have a single test for "nothing
    // chosen" and leave the note untouched in that case.
    const QVariant valor = PesquisaGlobal5Aberta().Open(sql, 1, 2, 3, pgWordSearch);
    if (!valor.isValid() || valor.isNull())
        return std::nullopt;
    return valor;
}

bool estadoEditavel(const TQuery& q) { return q.State() == dsEdit || q.State() == dsInsert; }

// Null, empty and blank text all read as no code, while "01" reads as 1 and "00" as 0. Zero
// therefore stays distinct from none, which the energy panel's comparison depends on.
std::optional<int> codigoOuNada(const TField& f)
{
    if (f.IsNull() || f.AsString().trimmed().isEmpty())
        return std::nullopt;
    return f.AsInteger();
}

}  // namespace

// The plate's label, number and state are shown or hidden as one group, so no caller can leave one
// of them behind.
void TF_NotasEntradaDetalhe::ExibePlacaVeiculo(bool mostra)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblPlaca, DBEdit_Placa, DBEdit_UFPlaca})
        w->setVisible(mostra);
}

// Decides whether the access key can be typed from two facts: the note's IMPRIME_NOTA and the
// ELETRONICO flag of its document model. It has to run again whenever the model code changes, as
// the exit of the model edit does on both its empty and its found path.
void TF_NotasEntradaDetalhe::ExibeChaveAcesso()
{
    TQuery& nota = Notas.Q_Nota_Entrada;
    int eletronico = 0;
    // The header fields are read only when there is a current row. Without one the flag stays 0
    // and the edit ends up disabled.
    if (nota.Active() && !nota.IsEmpty())
        eletronico = PegaValorConsulta(
                         QStringLiteral("SELECT /*PRG#6773*/ NVL(ELETRONICO, 0) FROM ZELVA_FIS.MODELO_DOCUMENTO_EFD\n"
                                        " WHERE CODIGO = :CODIGO"),
                         {{QStringLiteral("CODIGO"), cabecalho("CODIGO_MODELO_DOCUMENTO").AsString()}})
                         .toInt();
    const bool livre = nota.Active() && !nota.IsEmpty()
                       && cabecalho_nota::ChaveAcessoEditavel(cabecalho("IMPRIME_NOTA").AsInteger(), eletronico);
    DBEdit_ChaveAcessoNFe->setEnabled(livre);
    // The background follows the enabled state, white when the key can be typed and the menu
    // colour when it is locked.
    setBackground(DBEdit_ChaveAcessoNFe, livre ? QColor(Qt::white) : menuColour());
}

// Takes the model, the note's two codes and the company's defaults, lets DecidePainelEnergia
// choose visibility and values, then writes back only what differs. Both codes are captured before
// any write, so the comparison is against what the note held on entry.
void TF_NotasEntradaDetalhe::ExibePainelEnergiaEletrica()
{
    const QString modelo = cabecalho("CODIGO_MODELO_DOCUMENTO").AsString();
    const cabecalho_nota::LigacaoTensao nota{codigoOuNada(cabecalho("CODIGO_TIPO_LIGACAO")),
                                             codigoOuNada(cabecalho("CODIGO_GRUPO_TENSAO"))};
    // The company's parameter is looked up only for an energy model; for other models there is no
    // default to offer.
    const std::optional<cabecalho_nota::LigacaoTensao> parametro =
        cabecalho_nota::ModeloEnergia(modelo)
            ? cabecalho_nota::ParametroEnergia(cabecalho("CODIGO_EMPRESA").AsInteger())
            : std::nullopt;
    const cabecalho_nota::PainelEnergia painel = cabecalho_nota::DecidePainelEnergia(modelo, nota, parametro);
    pnlNotaEnergiaEletrica->setVisible(painel.visivel);
    // The codes are two-digit texts ("01").
    const auto comoCodigo = [](const std::optional<int>& v) {
        // Pads to two digits, so 1 becomes "01" and 12 stays "12". No code becomes a null value,
        // which clears the field.
        return v ? QVariant(QStringLiteral("%1").arg(*v, 2, 10, QLatin1Char('0'))) : QVariant();
    };
    // Outside the energy models an empty code already reads as none: only a
    // code given is zeroed, so a note shown untouched stays unchanged.
    const auto aplica = [&](const char* campo, const std::optional<int>& antes, const std::optional<int>& depois) {
        // With the panel hidden, a code of 3 becomes 0, while 0 or none is left alone. With it
        // visible, a field going from none to 1 is written as "01", and one already at 1 is not
        // written again.
        if (!painel.visivel && antes && *antes != 0)
            defineCampo(campo, 0);
        else if (painel.visivel && depois != antes)
            defineCampo(campo, comoCodigo(depois));
    };
    aplica("CODIGO_TIPO_LIGACAO", nota.tipoLigacao, painel.valores.tipoLigacao);
    aplica("CODIGO_GRUPO_TENSAO", nota.grupoTensao, painel.valores.grupoTensao);
}

void TF_NotasEntradaDetalhe::b_modalidadeClick()
{
    const std::optional<QVariant> codigo = escolhaPesquisa(QStringLiteral(
        "SELECT /*PRG#6773*/ CODIGO_MODALIDADE_TRANSPORTE \"Código\", DESCRICAO_MODALIDADE_TRANSP \"Descrição\"\n"
        "  FROM ZELVA_MAT.MODALIDADE_TRANSPORTE ORDER BY CODIGO_MODALIDADE_TRANSPORTE"));
    if (!codigo)
        return;
    defineCampo("CODIGO_MODALIDADE_TRANSPORTE", *codigo);
    // Assigning the field from code does not make the edit lose focus, so the exit handler is
    // called by hand to fill in the id, the description and the plate flag.
    DBEdit_ModalidadeTransporteExit(DBEdit_ModalidadeTransporte);
}

// Turns the typed modality code into its id, description and plate flag, then shows or hides the
// plate fields. It does nothing unless the note is in edit state.
void TF_NotasEntradaDetalhe::DBEdit_ModalidadeTransporteExit(QObject*)
{
    if (Notas.Q_Nota_Entrada.State() != dsEdit)
        return;
    const QString codigo = cabecalho("CODIGO_MODALIDADE_TRANSPORTE").AsString().trimmed();
    // An emptied code clears what was derived from it, so no id of the previous modality is left
    // on the note.
    if (codigo.isEmpty()) {
        defineCampo("ID_MODALIDADE_TRANSPORTE", QVariant());
        defineCampo("DESCRICAO_MODALIDADE_TRANSP", QVariant());
        defineCampo("UTILIZA_PLACA", 0);
        return;
    }
    const std::vector<QVariant> modalidade = PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /*PRG#6773*/ ID_MODALIDADE_TRANSPORTE, DESCRICAO_MODALIDADE_TRANSP, NVL(UTILIZA_PLACA, 0)\n"
            "  FROM ZELVA_MAT.MODALIDADE_TRANSPORTE WHERE CODIGO_MODALIDADE_TRANSPORTE = :CODIGO"),
        {{QStringLiteral("CODIGO"), codigo}});
    // The lines below index the row directly, so they rely on Recusa not returning.
    if (modalidade.empty())
        Recusa(QStringLiteral("Modalidade de Transporte não encontrada!"), mtWarning, DBEdit_ModalidadeTransporte);
    defineCampo("ID_MODALIDADE_TRANSPORTE", modalidade[0]);
    defineCampo("DESCRICAO_MODALIDADE_TRANSP", modalidade[1]);
    defineCampo("UTILIZA_PLACA", modalidade[2]);
    ExibePlacaVeiculo(modalidade[2].toInt() == 1);
}

void TF_NotasEntradaDetalhe::B_ModeloDocumentoClick()
{
    const std::optional<QVariant> codigo =
        escolhaPesquisa(QStringLiteral("SELECT /*PRG#6773*/ CODIGO \"Código\", DESCRICAO \"Descrição\"\n"
                                       "  FROM ZELVA_FIS.MODELO_DOCUMENTO_EFD ORDER BY CODIGO"));
    if (!codigo)
        return;
    defineCampo("CODIGO_MODELO_DOCUMENTO", codigo->toString());
    DBEdtModeloDocumentoExit(DBEdtModeloDocumento);
}

// Resolves the model's description and id from its code. The access key is reconsidered even when
// the code is emptied, since whether it can be typed depends on the model.
void TF_NotasEntradaDetalhe::DBEdtModeloDocumentoExit(QObject*)
{
    const QString codigo = cabecalho("CODIGO_MODELO_DOCUMENTO").AsString().trimmed();
    if (codigo.isEmpty()) {
        defineCampo("DESCRICAO_MODELO_DOCUMENTO", QVariant());
        defineCampo("ID_MODELO_DOCUMENTO_EFD", QVariant());
        ExibeChaveAcesso();
        return;
    }
    const std::vector<QVariant> modelo = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ DESCRICAO, ID_MODELO_DOCUMENTO_EFD FROM ZELVA_FIS.MODELO_DOCUMENTO_EFD\n"
                       " WHERE CODIGO = :CODIGO"),
        {{QStringLiteral("CODIGO"), codigo}});
    if (modelo.empty()) {
        // The old description and id are cleared before the refusal, because nothing after Recusa
        // runs and they would otherwise remain beside an unknown code.
        defineCampo("DESCRICAO_MODELO_DOCUMENTO", QVariant());
        defineCampo("ID_MODELO_DOCUMENTO_EFD", QVariant());
        // The refused edit sits on this tab, so the tab is brought to the front before the message
        // points to it.
        PageControl1->setCurrentWidget(TabSheet1);
        Recusa(QStringLiteral("Modelo do Documento inválido ou não cadastrado!"), mtWarning, DBEdtModeloDocumento);
    }
    defineCampo("DESCRICAO_MODELO_DOCUMENTO", modelo[0]);
    defineCampo("ID_MODELO_DOCUMENTO_EFD", modelo[1]);
    ExibePainelEnergiaEletrica();
    ExibeChaveAcesso();
}

// Finds the stamped number's control record and expiry date. The search also uses the note's
// supplier, so a number registered only for another supplier is refused.
void TF_NotasEntradaDetalhe::DBEdit_NumeroTimbradoExit(QObject*)
{
    if (!estadoEditavel(Notas.Q_Nota_Entrada))
        return;
    const QString numero = cabecalho("NUMERO_TIMBRADO").AsString().trimmed();
    // No number means no control record and no expiry date, so both are emptied without a query.
    if (numero.isEmpty()) {
        defineCampo("ID_CONTROLE_TIMBRADO", QVariant());
        defineCampo("DATA_VALIDADE", QVariant());
        return;
    }
    const std::vector<QVariant> timbrado = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ ID_CONTROLE_TIMBRADO, DATA_VALIDADE FROM ZELVA_FIS.CONTROLE_TIMBRADO\n"
                       " WHERE NUMERO_TIMBRADO = :NUMERO AND CODIGO_FORNECEDOR = :FORNECEDOR"),
        {{QStringLiteral("NUMERO"), numero}, {QStringLiteral("FORNECEDOR"), cabecalho("CODIGO_FORNECEDOR").Value()}});
    if (timbrado.empty())
        Recusa(QStringLiteral("Número Timbrado inválido ou não cadastrado! Por favor, verifique!"), mtError,
               DBEdit_NumeroTimbrado);
    defineCampo("ID_CONTROLE_TIMBRADO", timbrado[0]);
    defineCampo("DATA_VALIDADE", timbrado[1]);
}

namespace {

// Shared by the origin and destination buttons, so both offer the same cities in the same order.
const char* const kSqlCidades =
    "SELECT /*PRG#6773*/ ID_CIDADE \"Código\", DESCRICAO \"Cidade\", UF\n"
    "  FROM ZELVA_FIN.CIDADE ORDER BY DESCRICAO";

}  // namespace

void TF_NotasEntradaDetalhe::btnCidadeOrigemClick()
{
    if (const std::optional<QVariant> cidade = escolhaPesquisa(QString::fromUtf8(kSqlCidades))) {
        defineCampo("ORIGEM_FRETE", *cidade);
        DBEdit_CidadeOrigemExit(DBEdit_CidadeOrigem);
    }
}

void TF_NotasEntradaDetalhe::btnCidadeDestinoClick()
{
    if (const std::optional<QVariant> cidade = escolhaPesquisa(QString::fromUtf8(kSqlCidades))) {
        defineCampo("DESTINO_FRETE", *cidade);
        DBEdit_CidadeDestinoExit(DBEdit_CidadeDestino);
    }
}

namespace {

// A null key gives an empty value without a query, so clearing the city's code also clears its
// name in the exit handlers.
QVariant nomeCidade(const TField& chave)
{
    if (chave.IsNull())
        return {};
    return PegaValorConsulta(
        QStringLiteral("SELECT /*PRG#6773*/ DESCRICAO FROM ZELVA_FIN.CIDADE WHERE ID_CIDADE = :CIDADE"),
        {{QStringLiteral("CIDADE"), chave.Value()}});
}

}  // namespace

void TF_NotasEntradaDetalhe::DBEdit_CidadeOrigemExit(QObject*)
{
    // The name is written only while the note is being edited or inserted; leaving the field on a
    // note that is just being viewed changes nothing.
    if (estadoEditavel(Notas.Q_Nota_Entrada))
        defineCampo("CID_ORIG_DESC", nomeCidade(cabecalho("ORIGEM_FRETE")));
}

void TF_NotasEntradaDetalhe::DBEdit_CidadeDestinoExit(QObject*)
{
    if (estadoEditavel(Notas.Q_Nota_Entrada))
        defineCampo("CID_DEST_DESC", nomeCidade(cabecalho("DESTINO_FRETE")));
}

// Gathers the facts for DataEntradaHabilitada and applies its answer to the entry-date edit. The
// stored items are counted anew on each call, so the lock follows what is in the database at that
// moment.
void TF_NotasEntradaDetalhe::Q_Vencimentos_NotaStateChange()
{
    // Items with a null material code are not counted, so a note holding only such items gives
    // false here.
    const bool itemMaterial =
        PegaValorConsulta(QStringLiteral("SELECT /*PRG#6773*/ COUNT(1) FROM ZELVA_MAT.ITEM_ENTRADA\n"
                                         " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_MATERIAL IS NOT NULL"),
                          {{QStringLiteral("NOTA"), cabecalho("SEQUENCIAL_NOTA_ENTRADA").Value()}})
            .toInt()
        > 0;
    // The due-date fact is true only when the query is open and has rows; a closed query is never
    // asked whether it is empty.
    const std::optional<bool> livre = cabecalho_nota::DataEntradaHabilitada(
        {Q_Vencimentos_Nota.Active(), cabecalho("DESC_ORIGEM").AsString(), cabecalho("SITUACAO_NFE").AsString(),
         Q_Vencimentos_Nota.Active() && !Q_Vencimentos_Nota.IsEmpty(), itemMaterial});
    // The rule may also give no answer, and then the edit keeps the state it already had.
    if (livre)
        DBDateEdit2->setEnabled(*livre);
}

}  // namespace zelva
