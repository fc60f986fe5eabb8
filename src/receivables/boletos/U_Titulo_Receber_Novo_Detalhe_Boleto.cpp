#include "receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <cmath>

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "boletos/generation/U_EdocImpressaoBoleto.h"
#include "boletos/registration/PlugBoleto.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "frame/forms/FormRules.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/boletos/BoletoTituloRegras.h"

namespace zelva {

TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;

namespace {

constexpr int kChaveTitulos = 10;

// The title editor of the title list, whose batch flags the dialog keeps.
TF_Titulo_Receber_Novo_Detalhe* editor()
{
    return F_Titulo_Receber_Novo ? F_Titulo_Receber_Novo->F_Titulo_Receber_Novo_Detalhe : nullptr;
}

const char* const kSqlParametrosPlugBoleto =
    "/*PRG# 9070*/\n"
    "SELECT DISTINCT T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO,\n"
    "       CASE WHEN B.NUMERO_DOCUMENTO_BOLETO = 'N'\n"
    "            THEN NVL((SELECT TO_CHAR(MIN(NS.NOTA_SAIDA)) FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
    "                             ZELVA_MAT.NOTA_SAIDA NS\n"
    "                       WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "                         AND NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA), T.NUMERO_TITULO)\n"
    "            ELSE T.NUMERO_TITULO END NUMERO_TITULO,\n"
    "       T.NUMERO_TITULO_BANCO,\n"
    "       CASE WHEN :OPCAO_VALOR = 2 THEN :DATA_BASE\n"
    "            WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL\n"
    "            ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,\n"
    "       NVL(CASE WHEN :OPCAO_VALOR = 0 THEN T.VALOR\n"
    "                WHEN :OPCAO_VALOR = 1 THEN ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER,\n"
    "                          CASE WHEN NVL(T.CODIGO_INDICE, 1) = 1 THEN SYSDATE ELSE :DATA_BASE END)\n"
    "                ELSE ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) END, 0)\n"
    "         VALOR,\n"
    "       T.DESCONTO, T.DATA_DESCONTO, ROUND(T.VALOR * NVL(T.MULTA, 0) / 100, 2) VALOR_MULTA, EC.MULTA,\n"
    "       NVL((SELECT SUM(DECODE(IC.TIPO_MODIFICACAO, 'S', -1, 1)\n"
    "                       * NVL(TO_NUMBER(REPLACE(REPLACE(IT.COMPLEMENTO, ' ', ''), ',', '.')), 0))\n"
    "              FROM ZELVA_FIN.INSTRUCAO_TITULO IT, ZELVA_FIN.INSTRUCAO_COBRANCA IC\n"
    "             WHERE IT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "               AND IC.CODIGO_INSTRUCAO = IT.CODIGO_INSTRUCAO\n"
    "               AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'\n"
    "               AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.INSTRUCAO_BANCO IB\n"
    "                                WHERE IB.CODIGO_INSTRUCAO = IT.CODIGO_INSTRUCAO\n"
    "                                  AND IB.CODIGO_BANCO = T.CODIGO_BANCO AND IB.NAO_ENVIAR = 1)), 0)\n"
    "         DESCONTO_ABATIMENTO,\n"
    "       REPLACE(REPLACE(REPLACE(C.CGC, '.', ''), '/', ''), '-', '') CNPJ_CLIENTE, C.RAZAO_SOCIAL NOME_CLIENTE,\n"
    "       CASE WHEN TRIM(C.ENDERECO_COBRANCA || C.NUMERO_COBRANCA) IS NOT NULL\n"
    "            THEN C.ENDERECO_COBRANCA || ' ' || C.NUMERO_COBRANCA ELSE C.ENDERECO || ' ' || C.NUMERO END ENDERECO,\n"
    "       CASE WHEN TRIM(C.ENDERECO_COBRANCA || C.NUMERO_COBRANCA) IS NOT NULL\n"
    "            THEN C.BAIRRO_COBRANCA ELSE C.BAIRRO END BAIRRO,\n"
    "       ZELVA.SO_NUMERO(CASE WHEN TRIM(C.ENDERECO_COBRANCA || C.NUMERO_COBRANCA) IS NOT NULL\n"
    "                            THEN C.CEP_COBRANCA ELSE C.CEP END) CEP,\n"
    "       NVL(CI.DESCRICAO, C.CIDADE) CIDADE, NVL(CI.UF, C.UF) UF, 'Brasil' SacadoEnderecoPais,\n"
    "       NVL(EC2.CEP, EM.CEP) || ' ' || NVL(EC2.CIDADE, EM.CIDADE) || ' ' || NVL(EC2.UF, EM.UF) COMPLEMENTO_CEDENTE,\n"
    "       EM.EMAIL_FINANCEIRO, LPAD(T.CODIGO_BANCO, 3, '0') CODIGO_BANCO,\n"
    "       NVL(BCR.LOCAL_PAGAMENTO, B.LOCAL_PAGAMENTO) LOCAL_PAGAMENTO, T.ID_ESPECIE_COBRANCA,\n"
    "       CC.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,\n"
    "       CC.DIGITO_CONTA DIGITO_CONTA_CORRENTE_DEFAULT, CC.ACEITE_COBRANCA,\n"
    "       NVL(CCB.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO,\n"
    "       CA.DIAS_PROTESTO, CA.CODIGO_PROTESTO, DECODE(CA.ESPECIE_BOLETO, 'DM', 1, 99) TituloDocEspecie,\n"
    "       CASE WHEN NVL(T.MULTA, 0) = 0 THEN 0 WHEN CF.CALCULO_MULTA = 'METODO_A' THEN 2 ELSE 1 END TituloCodigoMulta,\n"
    "       CASE WHEN NVL(T.MULTA, 0) = 0 THEN NULL ELSE T.DATA_VENCIMENTO END TituloDataMulta,\n"
    "       'true' hibrido, T.ID_INTEGRACAO_PLUGBOLETO, E.CNPJ, H.HOMOLOGADO conta_homologada,\n"
    "       P.CERTIFICADO_BOLETO_VENCIMENTO certificado_boleto_vencimento,\n"
    "       P.CERTIFICADO_BOLETO_DIAS_AVISO certificado_boleto_dias_aviso\n"
    "  FROM ZELVA_FIN.TITULO_RECEBER T\n"
    "  JOIN ZELVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
    "  JOIN ZELVA_FIN.PARAMETROS_COBRANCA P\n"
    "    ON P.SEQUENCIAL_CONTA_CORRENTE = NVL(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE)\n"
    "   AND P.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND P.TIPO_COBRANCA_CONTA = 'P'\n"
    "  JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "  JOIN ZELVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    "  JOIN ZELVA.CONFIG_ZELVA CF ON 1 = 1\n"
    "  LEFT JOIN ZELVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
    "  LEFT JOIN ZELVA_FIN.CONTA_CORRENTE CC\n"
    "    ON CC.SEQUENCIAL_CONTA_CORRENTE = NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)\n"
    "  LEFT JOIN ZELVA_FIN.CONTA_CORRENTE CCB ON CCB.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
    "  LEFT JOIN ZELVA_FIN.CONTA_CORRENTE CCR ON CCR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE\n"
    "  LEFT JOIN ZELVA_FIN.BANCO BCR ON BCR.CODIGO_BANCO = CCR.CODIGO_BANCO\n"
    "  LEFT JOIN ZELVA_FIS.EMPRESA E\n"
    "    ON E.CODIGO_EMPRESA = (SELECT X.CODIGO_EMPRESA FROM ZELVA_FIN.CONTA_CORRENTE X\n"
    "                            WHERE X.SEQUENCIAL_CONTA_CORRENTE = NVL(T.SEQ_CONTA_CORRESPONDENTE,\n"
    "                                                                    T.SEQUENCIAL_CONTA_CORRENTE))\n"
    "  LEFT JOIN ZELVA_FIS.EMPRESA EC2 ON EC2.CODIGO_EMPRESA = CC.CODIGO_EMPRESA AND EC2.CEP IS NOT NULL\n"
    "  LEFT JOIN ZELVA_FIN.CARTEIRA CA ON CA.CODIGO_CARTEIRA = EC.CODIGO_CARTEIRA\n"
    "  LEFT JOIN ZELVA_FIN.HOMOLOGACAO_BOLETO H\n"
    "    ON H.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
    "   AND H.SEQUENCIAL_CONTA_CORRENTE = NVL(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE)\n"
    "  LEFT JOIN ZELVA_FIN.CEP CP\n"
    "    ON CP.CEP = CASE WHEN C.ENDERECO_COBRANCA IS NOT NULL THEN C.CEP_COBRANCA ELSE C.CEP END\n"
    "  LEFT JOIN ZELVA_FIN.CIDADE CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER\n"
    "   AND T.DATA_BAIXA IS NULL";

}  // namespace

QString SqlParametrosPlugBoleto(bool tituloGerado)
{
    QString sql = QString::fromUtf8(kSqlParametrosPlugBoleto);
    if (tituloGerado) {
        sql.replace(QStringLiteral("LPAD(T.CODIGO_BANCO, 3, '0') CODIGO_BANCO"), QStringLiteral("TO_CHAR(T.CODIGO_BANCO) CODIGO_BANCO"));
        sql.replace(QStringLiteral("ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"),
                    QStringLiteral("ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CO'\n"));
    }
    return sql;
}

QString SqlObsBancoPlugBoleto()
{
    return QStringLiteral(
        "SELECT NVL((SELECT C.OBSERVACAO_BOLETO FROM ZELVA_FIN.CONTA_CORRENTE C\n"
        "             WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE AND C.UTILIZA_OBSERVACAO_BOLETO = 1),\n"
        "           (SELECT B.OBSERVACAO_BOLETO FROM ZELVA_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO)) OBSERVACAO_BOLETO\n"
        "  FROM DUAL");
}

QString SqlSolicitaPlugBoleto()
{
    return QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.VALOR, T.ID_INTEGRACAO_PLUGBOLETO, E.CNPJ,\n"
        "       H.HOMOLOGADO conta_homologada\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER T\n"
        "  JOIN ZELVA_FIN.CONTA_CORRENTE C\n"
        "    ON C.SEQUENCIAL_CONTA_CORRENTE = NVL(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE)\n"
        "  JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
        "  LEFT JOIN ZELVA_FIN.HOMOLOGACAO_BOLETO H\n"
        "    ON H.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND H.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER");
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget* parent)
    : TF_Print_Form5(parent),
      edtDataBase(new QLineEdit(this)),
      mmJustificativa(new QPlainTextEdit(this)),
      rdgValorDocumento(new QGroupBox(QStringLiteral("Valor Documento"), this)),
      rdgValorOriginal(new QRadioButton(QStringLiteral("Valor Original"), rdgValorDocumento)),
      rdgValorAberto(new QRadioButton(QStringLiteral("Valor Em Aberto"), rdgValorDocumento)),
      rdgValorAtualizado(new QRadioButton(QStringLiteral("Valor Atualizado"), rdgValorDocumento)),
      F_eDocImpressaoBoleto(std::make_unique<boletos::TF_eDocImpressaoBoleto>(this))
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto"));
    setWindowTitle(QStringLiteral("Impressão Boleto"));
    setDesignSize(QSize(420, 300));
    edtDataBase->setObjectName(QStringLiteral("edtDataBase"));
    edtDataBase->setInputMask(QStringLiteral("99/99/9999;_"));
    mmJustificativa->setObjectName(QStringLiteral("mmJustificativa"));
    rdgValorDocumento->setObjectName(QStringLiteral("rdgValorDocumento"));
    auto* opcoes = new QVBoxLayout(rdgValorDocumento);
    for (QRadioButton* r : {rdgValorOriginal, rdgValorAberto, rdgValorAtualizado})
        opcoes->addWidget(r);
    auto* campos = new QFormLayout;
    campos->setContentsMargins(8, 8, 8, 8);
    campos->addRow(QStringLiteral("Data Base"), edtDataBase);
    campos->addRow(QStringLiteral("Justificativa"), mmJustificativa);
    campos->addRow(rdgValorDocumento);
    if (auto* principal = qobject_cast<QVBoxLayout*>(layout()))
        principal->addLayout(campos, 1);
    B_Envia->setText(QStringLiteral("&Envia"));
    ConnectHandler(B_Envia, &QToolButton::clicked, this, [this] { B_EnviaClick(); });
    ConnectHandler(rdgValorAtualizado, &QRadioButton::clicked, this, [this] { rdgValorDocumentoClick(); });

    qryParametrosFinanceiro.SQL.SetText(QStringLiteral(
        "SELECT P.ENVIAR_EMAIL_BOLETO FROM ZELVA_FIN.PARAMETROS P, ZELVA_FIN.TITULO_RECEBER T\n"
        " WHERE P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
    Q_Obs_Banco.SQL.SetText(SqlObsBancoPlugBoleto());
    Q_SolicitaPlugBoleto.SQL.SetText(SqlSolicitaPlugBoleto());
    Q_ParametrosPlugBoleto.SQL.SetText(SqlParametrosPlugBoleto(false));

    // Creation: nothing generated yet, single mode, the batch's first title
    // still to show the dialog.
    if (TF_Titulo_Receber_Novo_Detalhe* e = editor())
        e->vMostrouTelaImpressaoBoleto = false;
    FSQLPlugBoleto = Q_ParametrosPlugBoleto.SQL.Text();
    F_Titulo_Receber_Novo_Detalhe_Boleto = this;
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto()
{
    if (F_Titulo_Receber_Novo_Detalhe_Boleto == this)
        F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
}

TDateTime TF_Titulo_Receber_Novo_Detalhe_Boleto::hoje() const { return std::floor(PegaDataServidor()); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo)
{
    SequencialTitulo = vSequencialTitulo;
    LimpaClausulaIn(kChaveTitulos);
    InsereClausulaIn(kChaveTitulos, QVariant(vSequencialTitulo));
}

int TF_Titulo_Receber_Novo_Detalhe_Boleto::ValorDocumento() const
{
    return rdgValorAtualizado->isChecked() ? 2 : rdgValorAberto->isChecked() ? 1 : 0;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::SetValorDocumento(int opcao)
{
    (opcao == 2 ? rdgValorAtualizado : opcao == 1 ? rdgValorAberto : rdgValorOriginal)->setChecked(true);
}

TDateTime TF_Titulo_Receber_Novo_Detalhe_Boleto::DataBase() const
{
    const std::optional<TDateTime> data = DateTimeFromText(edtDataBase->text());
    return data ? *data : 0;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::SetDataBase(TDateTime data)
{
    if (data > 0)
        edtDataBase->setText(FormatDateMask(data, QStringLiteral("dd/mm/yyyy")));
    else
        edtDataBase->clear();
}

namespace {

void travaData(QLineEdit* edit, bool livre)
{
    edit->setReadOnly(!livre);
    edit->setFocusPolicy(livre ? Qt::StrongFocus : Qt::NoFocus);
    QPalette cores = edit->palette();
    cores.setColor(QPalette::Base, livre ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
    edit->setPalette(cores);
}

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar)
{
    // With discounts and abatements on the boleto the original value is the
    // only one, and the base date may still be given but is not asked.
    if (habilitar) {
        SetDataBase(0);
        travaData(edtDataBase, false);
        edtDataBase->setReadOnly(false);
    } else {
        SetDataBase(hoje());
        travaData(edtDataBase, true);
    }
    SetValorDocumento(0);
    rdgValorDocumento->setEnabled(!habilitar);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar)
{
    SetDataBase(habilitar ? hoje() : 0);
    travaData(edtDataBase, habilitar);
    SetValorDocumento(0);
    rdgValorDocumento->setEnabled(habilitar);
    mmJustificativa->setEnabled(habilitar);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::ajustaBarra()
{
    mostraBotao(B_Envia, B_Envia->isEnabled());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow()
{
    TF_Print_Form5::FormShow();
    SetDataBase(hoje());
    mmJustificativa->clear();
    SetValorDocumento(0);
    qryParametrosFinanceiro.Close();
    qryParametrosFinanceiro.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(SequencialTitulo);
    qryParametrosFinanceiro.Open();
    const bool envia = !qryParametrosFinanceiro.IsEmpty()
                       && qryParametrosFinanceiro.FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).AsInteger() == 1;
    B_Envia->setEnabled(envia);
    ajustaBarra();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick()
{
    if (ValorDocumento() != 2)
        return;
    const TDateTime vencimento =
        PegaValorCampo(QStringLiteral("ZELVA_FIN.TITULO_RECEBER"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                       QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), QVariant(SequencialTitulo))
            .toDouble();
    SetDataBase(std::floor(vencimento) < hoje() ? hoje() : std::floor(vencimento));
}

QString TF_Titulo_Receber_Novo_Detalhe_Boleto::PegaTipoRemessa()
{
    return PegaValorConsulta(
               QStringLiteral("SELECT CASE WHEN EC.ID_CONVENIO_PLUGBOLETO IS NOT NULL THEN 'PB' ELSE CC.TIPO_REMESSA END\n"
                              "  FROM ZELVA_FIN.TITULO_RECEBER T\n"
                              "  LEFT JOIN ZELVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
                              "  LEFT JOIN ZELVA_FIN.CONTA_CORRENTE CC\n"
                              "    ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
                              " WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO"),
               {{QStringLiteral("TITULO"), QVariant(SequencialTitulo)}})
        .toString()
        .trimmed();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::recusa(const QString& texto, TMsgDlgType tipo)
{
    if (!ImpressaoBoletoPelaTelaTituloReceber) {
        MessageDlg(texto, tipo, {mbOK});
        Abort();
    }
    // A refusal in a batch is the title's problem to list, not a box that
    // nobody answers for the following titles.
    throw Exception(texto);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::copiaDivergencia()
{
    // Once a title of the batch found a divergence, the batch reports them.
    if (editor() && F_eDocImpressaoBoleto->VDivergenciaHomologacao)
        editor()->vErroHomologacao = true;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(QObject* Sender)
{
    emiteBoleto(Sender != B_Imprime);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(QObject*) { emiteBoleto(false); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::emiteBoleto(bool visualizar)
{
    F_eDocImpressaoBoleto->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    if (ImpressaoBoletoPelaTelaTituloReceber)
        NovoBoletoGerado = false;
    try {
        if (!edtDataBase->isReadOnly()) {
            if (const auto texto = RecusaDataBaseJustificativa(DataBase(), mmJustificativa->toPlainText(), false))
                recusa(*texto, mtWarning);
        }
        if (F_Titulo_Receber_Novo) {
            F_Titulo_Receber_Novo->ImprimeVisualiza = visualizar ? QStringLiteral("V") : QStringLiteral("I");
            F_Titulo_Receber_Novo->ImpressaoBoletoDataBase = DataBase();
            F_Titulo_Receber_Novo->ImpressaoBoletoJustificativa = mmJustificativa->toPlainText();
            F_Titulo_Receber_Novo->ImpressaoBoletoValorDocumento = ValorDocumento();
        }
        F_eDocImpressaoBoleto->Imprimir = visualizar ? 0 : 1;
        if (ValorDocumento() == 2) {
            const TDateTime vencimento =
                PegaValorCampo(QStringLiteral("ZELVA_FIN.TITULO_RECEBER"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                               QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), QVariant(SequencialTitulo))
                    .toDouble();
            if (const auto texto = ValidaDataBase(DataBase(), vencimento, hoje()))
                recusa(*texto, mtInformation);
        }
        if (!RemessaPlugBoleto(PegaTipoRemessa())) {
            if (NovoBoletoGerado)
                (void)F_eDocImpressaoBoleto->ImprimeBoletoGerado(SequencialTitulo, visualizar);
            else
                NovoBoletoGerado = F_eDocImpressaoBoleto->GerarBoleto(
                    QStringLiteral("M"), visualizar ? QStringLiteral("V") : QStringLiteral("I"), ValorDocumento(),
                    DataBase(), mmJustificativa->toPlainText(), true, true, false);
        } else {
            registraPlugBoleto();
            (void)F_eDocImpressaoBoleto->ImprimeBoletoGerado(SequencialTitulo, visualizar);
        }
        rdgValorDocumento->setEnabled(false);
        if (ImpressaoBoletoPelaTelaTituloReceber) {
            copiaDivergencia();
            close();
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (!ImpressaoBoletoPelaTelaTituloReceber) {
            MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
            Abort();
        }
        copiaDivergencia();
        if (F_Titulo_Receber_Novo)
            F_Titulo_Receber_Novo->InsereInconsistencia(SequencialTitulo, QString::fromUtf8(e.what()));
        close();
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::AbreQueriesPlugBoleto()
{
    Q_ParametrosPlugBoleto.Close();
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(ValorDocumento());
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(DataBase());
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    Q_ParametrosPlugBoleto.Open();
    Q_Obs_Banco.Close();
    Q_Obs_Banco.ParamByName(QStringLiteral("BANCO")).SetValue(
        Q_ParametrosPlugBoleto.IsEmpty() ? QVariant() : Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    Q_Obs_Banco.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(Q_ParametrosPlugBoleto.IsEmpty()
                      ? QVariant()
                      : Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value());
    Q_Obs_Banco.Open();
    Q_SolicitaPlugBoleto.Close();
    Q_SolicitaPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    Q_SolicitaPlugBoleto.Open();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::RestauraSQLPlugBoleto()
{
    Q_ParametrosPlugBoleto.Close();
    Q_ParametrosPlugBoleto.SQL.SetText(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(ValorDocumento());
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(DataBase());
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(SequencialTitulo);
    Q_ParametrosPlugBoleto.Open();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::GeraNossoNumero()
{
    // A title registered without its nosso número would be refused by the
    // service, or worse accepted as ".": a failure here ends the boleto.
    TDatabase& base = Q_ParametrosPlugBoleto.Database();
    TTransaction transacao(base);
    for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next()) {
        TQuery bloco(base);
        bloco.SQL.SetText(QStringLiteral("BEGIN\n"
                                         "  zelva_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);\n"
                                         "END;"));
        bloco.ParamByName(QStringLiteral("p_sequencial_titulo_receber"))
            .SetAsInteger(Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt());
        bloco.ExecSQL();
    }
    transacao.Commit();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::registraPlugBoleto()
{
    AbreQueriesPlugBoleto();
    RestauraSQLPlugBoleto();
    if (Q_ParametrosPlugBoleto.IsEmpty())
        throw Exception(QStringLiteral("O título %1 não tem parâmetros de cobrança do PlugBoleto para a sua conta e "
                                       "espécie de cobrança.")
                            .arg(SequencialTitulo, 0, 'f', 0));
    const TField& nossoNumero = Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"));
    if (nossoNumero.IsNull() || nossoNumero.AsString() == QLatin1String(".")) {
        GeraNossoNumero();
        RestauraSQLPlugBoleto();
    }
    boletos::TPlugBoleto cliente;
    cliente.incluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
    Q_SolicitaPlugBoleto.Close();
    Q_SolicitaPlugBoleto.Open();
    cliente.consultarPdfBoletoPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("FINANCEIRO"),
                                         QStringLiteral("TITULOS_RECEBER"), mmJustificativa->toPlainText(), nullptr);
    if (editor() && editor()->isVisible())
        editor()->ReabreBoletos();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick()
{
    if (!B_Envia->isEnabled())
        return;
    if (NovoBoletoGerado) {
        if (F_eDocImpressaoBoleto->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
            MessageDlg(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"), mtInformation, {mbOK});
        else
            MessageDlg(QStringLiteral("Não foi possível gerar a notificação. Verifique se o email do destinatário para o "
                                      "tipo Financeiro está preenchido!"),
                       mtError, {mbOK});
        return;
    }
    if (const auto texto = RecusaDataBaseJustificativa(DataBase(), mmJustificativa->toPlainText(), true)) {
        MessageDlg(*texto, mtWarning, {mbOK});
        Abort();
    }
    // A title charged through PlugBoleto is e-mailed the boleto the service
    // registered: one made here would carry a nosso número the bank never
    // received.
    if (RemessaPlugBoleto(PegaTipoRemessa())) {
        try {
            registraPlugBoleto();
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
            Abort();
        }
        NovoBoletoGerado = true;
    } else {
        NovoBoletoGerado = F_eDocImpressaoBoleto->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), ValorDocumento(),
                                                              DataBase(), mmJustificativa->toPlainText(), true, true,
                                                              false);
    }
    if (!NovoBoletoGerado)
        return;
    if (F_eDocImpressaoBoleto->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
        MessageDlg(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"), mtInformation, {mbOK});
    else
        MessageDlg(QStringLiteral("Falha ao gerar Notificação de Envio de E-mail."), mtError, {mbOK});
}

}  // namespace zelva

// The dialog of the demo's title 8201 (Bradesco, no boleto yet), as its
// editor's "Atualizar" opens it.
ZELVA_SCREEN(TF_Titulo_Receber_Novo_Detalhe_Boleto,
             {.caption = "Impressão Boleto",
              .openedBy = "editor do título a receber, aba Boleto, \"Atualizar\"; \"&Boleto\" da lista de títulos"},
             [] {
                 auto dialogo = std::make_unique<zelva::TF_Titulo_Receber_Novo_Detalhe_Boleto>();
                 dialogo->setSequencialTitulo(8201);
                 dialogo->habilitaOpcaoValorDocumento(false);
                 dialogo->FormShow();
                 dialogo->mmJustificativa->setPlainText(QStringLiteral("Cliente pediu a segunda via."));
                 return dialogo;
             })
