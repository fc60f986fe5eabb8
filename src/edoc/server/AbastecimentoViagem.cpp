#include "edoc/server/AbastecimentoViagem.h"

#include "edoc/common/LogotipoRelatorio.h"
#include "frame/text/Documentos.h"
#include "platform/database/Query.h"
#include "platform/report/Report.h"

namespace zelva::edoc {
namespace {

const char* const kSqlAbastecimentoViagem =
    "SELECT /*PRG# 9100*/ A.ID_CTE_VIAGEM_ABASTECIMENTO, A.ID_CTE_VIAGEM, A.CODIGO_ORDEM_ABASTECIMENTO, A.QUANTIDADE,\n"
    "       CASE WHEN NVL(A.COMPLETAR_TANQUE, 0) = 1 THEN 'Sim' ELSE 'Não' END COMPLETAR_TANQUE,\n"
    "       C.NUMERO_DOCUMENTO NUMERO_CTE, EM.RAZAO_SOCIAL NOME_EMITENTE, EM.CGC CNPJ_EMITENTE,\n"
    "       EM.INSCRICAO_ESTADUAL INSCRICAO_EMITENTE,\n"
    "       MOD(ROW_NUMBER() OVER (ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO, A.ID_CTE_VIAGEM_ABASTECIMENTO), 2)"
    " PAG_PAR_IMPAR\n"
    "  FROM ZELVA_FIS.CTE C\n"
    "  JOIN ZELVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO\n"
    "  JOIN ZELVA_FIS.CTE_VIAGEM_ABASTECIMENTO A ON A.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM\n"
    "  LEFT JOIN ZELVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 5)\n"
    " ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO, A.ID_CTE_VIAGEM_ABASTECIMENTO";

TQRDBText& campo(TQRBand& banda, TQuery& dados, const QString& nome, int esquerda, int largura)
{
    auto& t = banda.Add<TQRDBText>(QStringLiteral("db") + nome);
    t.DataSet = &dados;
    t.DataField = nome;
    t.Left = esquerda;
    t.Width = largura;
    t.AutoSize = false;
    t.Elide = true;
    return t;
}

TQRLabel& rotulo(TQRBand& banda, const QString& nome, const QString& texto, int esquerda, int topo, int largura)
{
    auto& l = banda.Add<TQRLabel>(nome);
    l.Caption = texto;
    l.Left = esquerda;
    l.Top = topo;
    l.Width = largura;
    l.AutoSize = false;
    return l;
}

}  // namespace

QString CnpjInscricaoEmitente(const QString& cnpj, const QString& inscricao)
{
    return QStringLiteral("CNPJ: ") + FormataCNPJ(cnpj) + u' ' + QStringLiteral("Insc. Estadual: ")
           + inscricao.trimmed();
}

std::unique_ptr<TQuery> AbrirAbastecimentoViagem(const QList<double>& ctes)
{
    // The key is the report's own, refilled each time; a failure filling it
    // leaves the report on what it held.
    try {
        TQuery limpa(QStringLiteral("Data_Base"));
        limpa.SQL.SetText(QStringLiteral("DELETE FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 5"));
        limpa.ExecSQL();
        for (double cte : ctes) {
            TQuery insere(QStringLiteral("Data_Base"));
            insere.SQL.SetText(QStringLiteral("INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (5, :NUMERO)"));
            insere.ParamByName(QStringLiteral("NUMERO")).SetAsFloat(cte);
            insere.ExecSQL();
        }
    } catch (const std::exception&) {
    }
    auto q = std::make_unique<TQuery>(QStringLiteral("Data_Base"));
    q->SQL.SetText(QString::fromUtf8(kSqlAbastecimentoViagem));
    q->Open();
    return q;
}

void MontarRelatorioAbastecimento(TQuickRep& relatorio, TQuery& dados)
{
    relatorio.ReportTitle = QStringLiteral("Ordens de Abastecimento da Viagem");
    relatorio.DataSet = &dados;
    TQRBand& titulo = relatorio.AddBand(rbTitle, 60, QStringLiteral("ppTitleBand"));
    auto& logo = titulo.Add<TQRImage>(QStringLiteral("ppImage1"));
    logo.Width = 90;
    logo.Height = 42;
    relatorio.BeforePrint = [&logo](TQuickRep&, bool&) { carregarLogotipoRelatorio(logo); };
    TQRLabel& cabecalho = rotulo(titulo, QStringLiteral("lblTitulo"), relatorio.ReportTitle, 100, 0, 500);
    cabecalho.Font.setBold(true);
    cabecalho.Font.setPointSizeF(12);
    auto& emitente = rotulo(titulo, QStringLiteral("lblEmitente"), QString(), 100, 22, 500);
    auto& documentos = rotulo(titulo, QStringLiteral("P_CNPJ_INSCRICAO_EMITENTE"), QString(), 100, 38, 500);
    titulo.BeforePrint = [&dados, &emitente, &documentos](TQRBand&, bool&) {
        emitente.Caption = dados.FieldByName(QStringLiteral("NOME_EMITENTE")).AsString();
        documentos.Caption = CnpjInscricaoEmitente(dados.FieldByName(QStringLiteral("CNPJ_EMITENTE")).AsString(),
                                                   dados.FieldByName(QStringLiteral("INSCRICAO_EMITENTE")).AsString());
    };
    TQRBand& colunas = relatorio.AddBand(rbColumnHeader, 18, QStringLiteral("ppHeaderBand"));
    rotulo(colunas, QStringLiteral("lblOrdem"), QStringLiteral("Ordem"), 0, 0, 80);
    rotulo(colunas, QStringLiteral("lblCte"), QStringLiteral("CT-e"), 90, 0, 80);
    rotulo(colunas, QStringLiteral("lblViagem"), QStringLiteral("Viagem"), 180, 0, 80);
    rotulo(colunas, QStringLiteral("lblQuantidade"), QStringLiteral("Quantidade"), 270, 0, 100).Alignment =
        taRightJustify;
    rotulo(colunas, QStringLiteral("lblCompletar"), QStringLiteral("Completar Tanque"), 390, 0, 120);
    TQRBand& detalhe = relatorio.AddBand(rbDetail, 20, QStringLiteral("ppDetailBand12"));
    campo(detalhe, dados, QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO"), 0, 80);
    campo(detalhe, dados, QStringLiteral("NUMERO_CTE"), 90, 80);
    campo(detalhe, dados, QStringLiteral("ID_CTE_VIAGEM"), 180, 80);
    campo(detalhe, dados, QStringLiteral("QUANTIDADE"), 270, 100).Alignment = taRightJustify;
    campo(detalhe, dados, QStringLiteral("COMPLETAR_TANQUE"), 390, 120);
    auto& linha = detalhe.Add<TQRShape>(QStringLiteral("ppLinhaDivisoria"));
    linha.Shape = qrsHorLine;
    linha.Top = 19;
    linha.Height = 1;
    linha.Width = 520;
    detalhe.BeforePrint = [&dados, &linha](TQRBand&, bool&) {
        linha.Enabled = dados.FieldByName(QStringLiteral("PAG_PAR_IMPAR")).AsInteger() == 1;
    };
}

}  // namespace zelva::edoc
