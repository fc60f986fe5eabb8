#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "edoc/server/CartaFrete.h"
#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/SqlRoutines.h"
#include "logistics/documents/PortaImpressaoCte.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

// The freight letters of the selected subcontracted CT-e: the first print
// registers each letter; a letter printed before goes through the reprint
// run, where only users with the second-copy right print a valid copy.
namespace zelva::edoc {
namespace {

constexpr int kChaveCartaImpressa = 5;
constexpr int kChaveCartaNova = 6;

// The letters of the selection under the key, never those of the
// company's own fleet (a subcontractor with the company's CNPJ).
const char* const kSqlCartaFrete =
    "SELECT CF.SEQUENCIAL_CARTA_FRETE, CF.ID_CTE, C.SERIE, C.NUMERO_DOCUMENTO, C.CHAVE_ACESSO,"
    "       LPAD(TO_CHAR(TO_NUMBER(NVL(C.SERIE, '0') || C.NUMERO_DOCUMENTO)), 13, '0') NUMERO_CARTA_FRETE,"
    "       C.DATA_EMISSAO, CF.REGISTRO_CIOT, CF.TOTAL_SUBCONTRATACAO, NVL(VP.VALOR_SEGURO, 0) VALOR_SEGURO,"
    "       NVL(VP.VALOR_PEDAGIO, 0) VALOR_PEDAGIO, NVL(VP.VALOR_INSS, 0) VALOR_INSS,"
    "       NVL(VP.VALOR_SISTSENAT, 0) VALOR_SISTSENAT, NVL(VP.VALOR_IRRF, 0) VALOR_IRRF,"
    "       NVL(VP.SUBCONTRATADO_ADIANTAMENTO, 0) SUBCONTRATADO_ADIANTAMENTO,"
    "       EM.RAZAO_SOCIAL EMITENTE_RAZAO_SOCIAL, EM.CNPJ EMITENTE_CNPJ,"
    "       SUB.RAZAO_SOCIAL SUBCONTRATADO_NOME, SUB.CNPJ_CPF SUBCONTRATADO_CNPJ_CPF,"
    "       SUB.CIDADE || ' - ' || SUB.UF SUBCONTRATADO_CIDADE, C.VALOR_PRESTACAO_SERVICO_TOTAL,"
    "       CF.QUANTIDADE_ENTREGUE, CF.PERCENTUAL_TOLERANCIA, CF.TIPO_TOLERANCIA, CF.OUTROS_DESCONTOS,"
    "       NVL(CF.TOTAL_SUBCONTRATACAO, 0) - NVL(VP.VALOR_INSS, 0) - NVL(VP.VALOR_SISTSENAT, 0)"
    "         - NVL(VP.SUBCONTRATADO_ADIANTAMENTO, 0) - NVL(VP.VALOR_PEDAGIO, 0) - NVL(VP.VALOR_IRRF, 0)"
    "         - NVL(VP.VALOR_SEGURO, 0) SALDO_RECEBER"
    "  FROM ZELVA_FIS.CTE_CARTA_FRETE CF"
    "  JOIN ZELVA_FIS.CTE C ON C.ID_CTE = CF.ID_CTE"
    "  JOIN ZELVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    "  LEFT JOIN ZELVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO"
    "  LEFT JOIN ZELVA_VEN.ENTIDADE SUB ON SUB.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE"
    " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"
    "   AND C.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = :CHAVE)"
    "   AND NVL(ZELVA.SO_NUMERO(SUB.CNPJ_CPF), '-') <> NVL(ZELVA.SO_NUMERO(EM.CNPJ), '+')"
    " ORDER BY CF.SEQUENCIAL_CARTA_FRETE";

void abrirCartasFrete(TQuery& cartas, int chave)
{
    cartas.Close();
    cartas.SQL.SetText(QString::fromLatin1(kSqlCartaFrete));
    cartas.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    cartas.Open();
}

TQRLabel& rotuloCarta(TQRBand& banda, const QString& nome, int esquerda, int topo, const QString& texto, int pontos = 8,
                      bool negrito = false)
{
    auto& rotulo = banda.Add<TQRLabel>(nome);
    rotulo.Left = esquerda;
    rotulo.Top = topo;
    rotulo.Caption = texto;
    rotulo.Font = ReportFont(pontos, negrito);
    return rotulo;
}

void campoCarta(TQRBand& banda, TQuery& cartas, const QString& rotulo, const QString& campo, int esquerda, int topo,
                int via, const QString& mascara = QString())
{
    rotuloCarta(banda, QStringLiteral("lbl%1_%2").arg(campo).arg(via), esquerda, topo, rotulo);
    auto& texto = banda.Add<TQRDBText>(QStringLiteral("%1_%2").arg(campo).arg(via));
    texto.DataSet = &cartas;
    texto.DataField = campo;
    texto.Left = esquerda + 110;
    texto.Top = topo;
    texto.Mask = mascara;
}

// The question of the reprint run, with its draft box ticked.
class DialogoReimpressaoCartaFrete : public QDialog {
public:
    explicit DialogoReimpressaoCartaFrete(const QString& pergunta)
    {
        setObjectName(QStringLiteral("Reimpressao_Carta_Frete"));
        setWindowTitle(QStringLiteral("Reimpressão de Carta frete"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QString(pergunta).replace(u'\r', u'\n'), this));
        rascunho = new QCheckBox(QStringLiteral("Modo Rascunho."), this);
        rascunho->setObjectName(QStringLiteral("cbxModoRascunho"));
        rascunho->setChecked(true);
        layout->addWidget(rascunho);
        auto* botoes = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
        connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(botoes);
    }
    QCheckBox* rascunho;
};

// The documents printout of a CT-e reaches the manager's freight letters
// through its door.
class PortaImpressaoCteEdoc final : public PortaImpressaoCte {
public:
    void imprimeCartaFrete(QWidget* gerenciador, bool imprimindo) const override
    {
        if (auto* edoc = dynamic_cast<TF_eDoc*>(gerenciador))
            edoc->imprimeCartaFrete(imprimindo);
        else
            AvisaTelaNaoDisponivel(QStringLiteral("A impressão da carta frete"));
    }
    void previewAbastecimentoViagem(QWidget*, bool) const override
    {
        AvisaTelaNaoDisponivel(QStringLiteral("A impressão do abastecimento da viagem"));
    }
};
const PortaImpressaoCteEdoc portaImpressaoCteEdoc;

}  // namespace

void TF_eDoc::imprimeCartaFrete(bool p_imprimir)
{
    LimpaClausulaIn(kChaveCartaImpressa);
    LimpaClausulaIn(kChaveCartaNova);
    habilitarBotoes(false, false);
    try {
        TQuery& selecao = selecionarCTe();
        if (selecao.IsEmpty()) {
            MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), mtWarning, {mbOK});
            Abort();
        }
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            const double id = selecao.FieldByName(QStringLiteral("ID_CTE")).AsFloat();
            switch (destinoCartaFrete(selecao.FieldByName(QStringLiteral("SITUACAO")).AsString(),
                                      selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger(),
                                      selecao.FieldByName(QStringLiteral("IMPRESSA")).AsInteger() == 1)) {
            case DestinoCartaFrete::Nenhum:
                MessageDlg(avisoCTeNaoAutorizado(selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()),
                           mtWarning, {mbOK});
                break;
            case DestinoCartaFrete::Reimpressao: InsereClausulaIn(kChaveCartaImpressa, id); break;
            case DestinoCartaFrete::PrimeiraImpressao: InsereClausulaIn(kChaveCartaNova, id); break;
            }
        }
        abrirCartasFrete(Q_CartaFreteImpressa, kChaveCartaImpressa);
        abrirCartasFrete(Q_CartaFrete, kChaveCartaNova);
        if (!Q_CartaFrete.IsEmpty()) {
            for (Q_CartaFrete.First(); !Q_CartaFrete.Eof(); Q_CartaFrete.Next())
                registrarImpressaoCartaFrete(
                    Q_CartaFrete.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsFloat());
            imprimirCartaFreteRelatorio(Q_CartaFrete, false, p_imprimir);
        }
        if (!Q_CartaFreteImpressa.IsEmpty())
            imprimirCartasFrete(Q_CartaFreteImpressa, p_imprimir);
    } catch (...) {
        habilitarBotoes(true, false);
        throw;
    }
    habilitarBotoes(true, false);
}

void TF_eDoc::imprimirCartasFrete(TQuery& Q_CartaFreteImpressa, bool imprimir)
{
    if (!permiteSegundaViaCartaFrete()) {
        imprimirCartaFreteRelatorio(Q_CartaFreteImpressa, true, imprimir);
        return;
    }
    QStringList numeros;
    for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next())
        numeros << QString::number(Q_CartaFreteImpressa.FieldByName(QStringLiteral("NUMERO_CARTA_FRETE")).AsLargeInt());
    DialogoReimpressaoCartaFrete pergunta(perguntaReimpressaoCartaFrete(numeros));
    if (ShowModal(pergunta) != mrOk)
        return;
    const bool rascunho = pergunta.rascunho->isChecked();
    if (!rascunho)
        for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next())
            registrarImpressaoCartaFrete(
                Q_CartaFreteImpressa.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsFloat());
    imprimirCartaFreteRelatorio(Q_CartaFreteImpressa, rascunho, imprimir);
}

void TF_eDoc::imprimirCartaFreteRelatorio(TQuery& cartas, bool semValor, bool imprimir)
{
    TQuickRep ppCartaFrete;
    ppCartaFrete.ReportTitle = QStringLiteral("Carta Frete");
    ppCartaFrete.DataSet = &cartas;
    constexpr int kAlturaVia = 318;
    auto& detalhe = ppCartaFrete.AddBand(rbDetail, 3 * kAlturaVia, QStringLiteral("ppDetailBand7"));
    detalhe.ForceNewPage = true;
    std::vector<TQRMemo*> memos;
    std::vector<TQRLabel*> titulos;
    std::vector<TQRLabel*> subtitulos;
    std::vector<TQRImage*> logos;
    for (int via = 1; via <= 3; ++via) {
        const int topo = (via - 1) * kAlturaVia;
        auto& logo = detalhe.Add<TQRImage>(QStringLiteral("ppLogoEmpresa%1").arg(via));
        logo.Top = topo;
        logo.Width = 110;
        logo.Height = 45;
        logos.push_back(&logo);
        titulos.push_back(
            &rotuloCarta(detalhe, QStringLiteral("pplblcontrato%1").arg(via), 130, topo, QString(), 12, true));
        subtitulos.push_back(
            &rotuloCarta(detalhe, QStringLiteral("ppLabel278_%1").arg(via), 130, topo + 20, QString(), 9, true));
        rotuloCarta(detalhe, QStringLiteral("lblVia%1").arg(via), 620, topo, QStringLiteral("%1a. Via").arg(via));
        campoCarta(detalhe, cartas, QStringLiteral("Nº Carta Frete:"), QStringLiteral("NUMERO_CARTA_FRETE"), 0,
                   topo + 52, via);
        campoCarta(detalhe, cartas, QStringLiteral("CT-e:"), QStringLiteral("NUMERO_DOCUMENTO"), 360, topo + 52, via);
        campoCarta(detalhe, cartas, QStringLiteral("Emissão:"), QStringLiteral("DATA_EMISSAO"), 0, topo + 70, via);
        campoCarta(detalhe, cartas, QStringLiteral("Contratado:"), QStringLiteral("SUBCONTRATADO_NOME"), 0, topo + 88,
                   via);
        campoCarta(detalhe, cartas, QStringLiteral("CPF/CNPJ:"), QStringLiteral("SUBCONTRATADO_CNPJ_CPF"), 360,
                   topo + 88, via);
        campoCarta(detalhe, cartas, QStringLiteral("Cidade:"), QStringLiteral("SUBCONTRATADO_CIDADE"), 0, topo + 106,
                   via);
        campoCarta(detalhe, cartas, QStringLiteral("Valor do frete:"), QStringLiteral("TOTAL_SUBCONTRATACAO"), 0,
                   topo + 130, via, QStringLiteral("#,##0.00"));
        campoCarta(detalhe, cartas, QStringLiteral("Adiantamento:"), QStringLiteral("SUBCONTRATADO_ADIANTAMENTO"), 0,
                   topo + 148, via, QStringLiteral("#,##0.00"));
        campoCarta(detalhe, cartas, QStringLiteral("Pedágio:"), QStringLiteral("VALOR_PEDAGIO"), 0, topo + 166, via,
                   QStringLiteral("#,##0.00"));
        campoCarta(detalhe, cartas, QStringLiteral("INSS:"), QStringLiteral("VALOR_INSS"), 240, topo + 130, via,
                   QStringLiteral("#,##0.00"));
        campoCarta(detalhe, cartas, QStringLiteral("SEST/SENAT:"), QStringLiteral("VALOR_SISTSENAT"), 240, topo + 148,
                   via, QStringLiteral("#,##0.00"));
        campoCarta(detalhe, cartas, QStringLiteral("IRRF:"), QStringLiteral("VALOR_IRRF"), 240, topo + 166, via,
                   QStringLiteral("#,##0.00"));
        campoCarta(detalhe, cartas, QStringLiteral("Seguro:"), QStringLiteral("VALOR_SEGURO"), 240, topo + 184, via,
                   QStringLiteral("#,##0.00"));
        campoCarta(detalhe, cartas, QStringLiteral("Saldo a receber:"), QStringLiteral("SALDO_RECEBER"), 0, topo + 184,
                   via, QStringLiteral("#,##0.00"));
        auto& memo = detalhe.Add<TQRMemo>(QStringLiteral("ppMemo%1").arg(via));
        memo.Left = 420;
        memo.Top = topo + 130;
        memo.Width = 300;
        memo.Height = 70;
        memos.push_back(&memo);
        auto& semValorVia = rotuloCarta(detalhe, QStringLiteral("pplblSemValor%1").arg(via), 200, topo + 220,
                                        QStringLiteral("Sem Valor"), 28, true);
        semValorVia.Enabled = semValor;
        auto& corte = detalhe.Add<TQRShape>(QStringLiteral("corte%1").arg(via));
        corte.Shape = qrsHorLine;
        corte.Top = topo + kAlturaVia - 8;
        corte.Width = detalhe.Width();
        corte.Height = 1;
        corte.PenStyle = Qt::DashLine;
    }
    bool logotipoLido = false;
    detalhe.BeforePrint = [&](TQRBand&, bool&) {
        const TextosCartaFrete textos =
            textosCartaFrete(cartas.FieldByName(QStringLiteral("REGISTRO_CIOT")).AsString());
        memos[0]->Lines = textos.memo1;
        memos[1]->Lines = textos.memo2;
        memos[2]->Lines = textos.memo3;
        for (TQRLabel* titulo : titulos)
            titulo->Caption = textos.titulo;
        for (TQRLabel* subtitulo : subtitulos)
            subtitulo->Caption = textos.subtitulo;
        // The company's logo is read once per letter run; failures print none.
        if (!logotipoLido) {
            logotipoLido = true;
            try {
                if (const std::optional<QImage> logotipo = PegaLogotipoEmpresa())
                    for (TQRImage* logo : logos)
                        logo->Picture = *logotipo;
            } catch (const std::exception&) {
            }
        }
    };
    emitirRelatorio(ppCartaFrete, !imprimir);
}

}  // namespace zelva::edoc
