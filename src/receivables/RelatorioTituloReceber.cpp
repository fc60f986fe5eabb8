/*
 * Lays out and fills the printed sheet of one receivable title. The constructor sets the query
 * text, page, bands and elements once; AbreTitulo then binds a title and a day and opens the query
 * the detail band reads. The logo, issue time and user name are filled in by BeforePrint, when
 * printing starts. AbreTitulo must therefore run before the report is printed, and its result
 * tells whether there is a title to print.
 */
#include "receivables/RelatorioTituloReceber.h"

#include <cmath>

#include "frame/DatabaseRoutines.h"
#include "frame/reports/ReportFrame.h"
#include "platform/core/DisplayFormat.h"

namespace zelva {
namespace {

// A code and its name as one text; nothing without the code.
QString codigoNome(const char* codigo, const char* nome, const char* coluna)
{
    // The piece ends in a comma, so another column must follow it in the SELECT. In Oracle a null
    // joins as empty text: code 12 without a name gives "12 - ", not null.
    return QStringLiteral("       CASE WHEN %1 IS NULL THEN NULL ELSE %1 || ' - ' || %2 END %3,\n")
        .arg(QString::fromLatin1(codigo), QString::fromLatin1(nome), QString::fromLatin1(coluna));
}

QString sqlRelatorio()
{
    QString sql = QStringLiteral(
        "/*PRG #4049*/\n"
        "SELECT T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.NUMERO_TITULO,\n"
        "       '(' || TO_CHAR(T.CODIGO_EMPRESA_LOCAL, 'fm00') || ') ' || LOC.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,\n"
        "       '(' || TO_CHAR(T.CODIGO_EMPRESA, 'fm00') || ') ' || EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n");
    // The species and the current account test the code of the joined table, so they are null when
    // the outer join finds no row. The other pairs test the title's own code, which still shows
    // when its row is missing.
    sql += codigoNome("E.CODIGO_ESPECIE", "E.DESCRICAO", "DESCRICAO_ESPECIE_TITULO");
    sql += codigoNome("T.CODIGO_CLIENTE", "C.RAZAO_SOCIAL", "RAZAO_SOCIAL_CLIENTE");
    sql += codigoNome("T.CODIGO_CLIENTE_EMITENTE", "CE.RAZAO_SOCIAL", "RAZAO_SOCIAL_EMITENTE");
    sql += codigoNome("T.CODIGO_REPRESENTANTE", "R.RAZAO_SOCIAL", "RAZAO_SOCIAL_REPRESENTANTE");
    sql += codigoNome("T.CODIGO_EMPENHO", "EMP.DESCRICAO", "DESCRICAO_EMPENHO");
    sql += codigoNome("T.CODIGO_BANCO", "B.NOME", "NOME_BANCO");
    sql += codigoNome("CC.NUMERO_CONTA", "CC.NOME", "NOME_CONTA_CORRENTE");
    // A title without CODIGO_INDICE counts as national and takes the package's updated value. In
    // another currency the open balance is rounded and then multiplied by the day's rate: 1000.00
    // with 400.00 settled at 5.25 gives 600.00 * 5.25 = 3150.00, and a missing rate gives 0. CF
    // has no join condition, so the query returns one row for the title only while CONFIG_ZELVA
    // holds exactly one row.
    sql += QStringLiteral(
        "       T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, I.DESCRICAO DESCRICAO_INDICE,\n"
        "       T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, T.ABATIMENTO,\n"
        "       (SELECT N.CIFRA FROM ZELVA_FIN.INDICE N WHERE N.CODIGO_INDICE = CF.MOEDA_NACIONAL) CIFRA_MOEDA_NACIONAL,\n"
        "       CASE WHEN NVL(T.CODIGO_INDICE, CF.MOEDA_NACIONAL) <> CF.MOEDA_NACIONAL\n"
        "            THEN ROUND(T.VALOR - ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE), 2)\n"
        "                 * NVL(ZELVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 0)\n"
        "            ELSE ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE) END VALOR_ATUALIZADO,\n"
        "       T.USUARIO_CRIACAO || ' ' || TO_CHAR(T.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') CRIACAO, T.OBSERVACAO,\n"
        "       'TR' || T.SEQUENCIAL_TITULO_RECEBER || '_' || TO_CHAR(SYSDATE, 'ddmmyyyy_hh24miss') ARQUIVO\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIS.EMPRESA EM, ZELVA_FIS.EMPRESA LOC, ZELVA_FIN.ESPECIE_TITULO E,\n"
        "       ZELVA_FIN.CLIENTE C, ZELVA_FIN.CLIENTE CE, ZELVA_FIN.REPRESENTANTE R, ZELVA_GER.EMPENHO EMP,\n"
        "       ZELVA_FIN.BANCO B, ZELVA_FIN.CONTA_CORRENTE CC, ZELVA_FIN.INDICE I, ZELVA.CONFIG_ZELVA CF\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE\n"
        "   AND EM.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA\n"
        "   AND LOC.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA_LOCAL\n"
        "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "   AND C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE\n"
        "   AND CE.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE_EMITENTE\n"
        "   AND R.CODIGO_REPRESENTANTE(+) = T.CODIGO_REPRESENTANTE\n"
        "   AND EMP.CODIGO_EMPENHO(+) = T.CODIGO_EMPENHO\n"
        "   AND B.CODIGO_BANCO(+) = T.CODIGO_BANCO\n"
        "   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = T.SEQUENCIAL_CONTA_CORRENTE\n"
        "   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE");
    return sql;
}

// A caption named after its place on the band, bold unless asked.
TQRLabel& rotulo(TQRBand& band, const QString& caption, int left, int top, int width, const QFont& font = ReportFont(8, true))
{
    // The number counts the band's elements of every kind, not just its labels, so adding an
    // element earlier in a band renames the labels after it.
    return RotuloFixo(band, QStringLiteral("ppLabel") + QString::number(band.ElementCount() + 1), caption, left, top, width,
                      font);
}

}  // namespace

TR_TituloReceberManual::TR_TituloReceberManual(QObject* owner)
    : TQuickRep(owner), Q_RelatorioTituloReceber(QStringLiteral("Data_Base"))
{
    setObjectName(QStringLiteral("ppReport_Ocorrencia"));
    ReportTitle = QStringLiteral("Título a Receber Manual");
    // Sizes are in millimetres: 8.5 by 11 inches, with margins of a quarter inch.
    Page.PaperWidth = 215.9;
    Page.PaperLength = 279.4;
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 6.35;
    Q_RelatorioTituloReceber.Owner = this;
    Q_RelatorioTituloReceber.SQL.SetText(sqlRelatorio());
    DataSet = &Q_RelatorioTituloReceber;
    // Taken after the paper and margins are set; the column positions and line widths below derive
    // from it.
    const int largura = BandWidth();

    TQRBand& cabecalho = AddBand(rbPageHeader, 66, QStringLiteral("ppHeaderBand1"));
    ppImage1 = &cabecalho.Add<TQRImage>(QStringLiteral("ppImage1"));
    ppImage1->Left = 0;
    ppImage1->Top = 4;
    ppImage1->Width = 150;
    ppImage1->Height = 52;
    // A starting picture; BeforePrint loads the report's logo into the same element.
    ppImage1->Picture = LogotipoPadrao();
    rotulo(cabecalho, ReportTitle, 170, 20, largura - 170, ReportFont(14, true)).Alignment = taRightJustify;
    // The image is the band's first element, so the title label, its second, is named ppLabel2. An
    // element added between them would change that name and this lookup would no longer find the
    // title.
    cabecalho.FindElement(QStringLiteral("ppLabel2"))->Height = 24;
    TQRShape& linha = cabecalho.Add<TQRShape>(QStringLiteral("ppLine1"));
    linha.Shape = qrsHorLine;
    linha.Width = largura;
    linha.Top = 60;
    linha.Height = 2;

    // Label and value, two to a line where they fit.
    TQRBand& detalhe = AddBand(rbDetail, 0, QStringLiteral("ppDetailBand1"));
    const int rotuloLargura = 130;
    int topo = 6;
    // Puts a caption and its bound value on the current line and returns the value, so that the
    // caller can align or stretch it. It reads topo by reference: calls between two proxima()
    // calls share a line. The value starts 130 to the right of its caption, which is why a
    // half-width field passes metade - rotuloLargura and ends where the second column begins.
    const auto campo = [&](const QString& caption, const char* field, int left, int width, const QString& mask = QString()) {
        rotulo(detalhe, caption, left, topo, rotuloLargura);
        TQRDBText& texto = detalhe.Add<TQRDBText>(QStringLiteral("ppDB") + QString::fromLatin1(field));
        texto.DataSet = &Q_RelatorioTituloReceber;
        texto.DataField = QString::fromLatin1(field);
        texto.Mask = mask;
        texto.AutoSize = false;
        texto.Left = left + rotuloLargura;
        texto.Top = topo;
        texto.Width = width;
        texto.Height = 16;
        return &texto;
    };
    const QString data = QStringLiteral("dd/mm/yyyy");
    const QString dinheiro = QStringLiteral("#,0.00;-#,0.00");
    const int inteira = largura - rotuloLargura;
    const int metade = largura / 2;
    // Must be called after each finished line, or the next fields print over it.
    const auto proxima = [&] { topo += 20; };
    campo(QStringLiteral("Chave"), "CHAVE", 0, metade - rotuloLargura);
    campo(QStringLiteral("Número"), "NUMERO_TITULO", metade, metade - rotuloLargura);
    proxima();
    for (const auto& [caption, field] : {std::pair{"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
                                         std::pair{"Empresa", "RAZAO_SOCIAL_EMPRESA"},
                                         std::pair{"Espécie", "DESCRICAO_ESPECIE_TITULO"},
                                         std::pair{"Cliente", "RAZAO_SOCIAL_CLIENTE"},
                                         std::pair{"Emitente", "RAZAO_SOCIAL_EMITENTE"},
                                         std::pair{"Agente", "RAZAO_SOCIAL_REPRESENTANTE"},
                                         std::pair{"Conta Contábil", "DESCRICAO_EMPENHO"},
                                         std::pair{"Banco", "NOME_BANCO"},
                                         std::pair{"Conta Corrente", "NOME_CONTA_CORRENTE"}}) {
        // Captions hold accented letters in UTF-8 and would be garbled by fromLatin1; the field
        // names are plain ASCII.
        campo(QString::fromUtf8(caption), field, 0, inteira);
        proxima();
    }
    campo(QStringLiteral("Movimento"), "DATA_EMISSAO", 0, metade - rotuloLargura, data);
    campo(QStringLiteral("Vencimento Original"), "DATA_VENCIMENTO_ORIGINAL", metade, metade - rotuloLargura, data);
    proxima();
    campo(QStringLiteral("Vencimento"), "DATA_VENCIMENTO", 0, metade - rotuloLargura, data);
    campo(QStringLiteral("Moeda"), "DESCRICAO_INDICE", metade, metade - rotuloLargura);
    proxima();
    campo(QStringLiteral("Valor"), "VALOR", 0, 100, dinheiro)->Alignment = taRightJustify;
    campo(QStringLiteral("Multa"), "MULTA", metade, 100, dinheiro)->Alignment = taRightJustify;
    proxima();
    campo(QStringLiteral("Mora Diária"), "MORA_DIARIA", 0, 100, dinheiro)->Alignment = taRightJustify;
    campo(QStringLiteral("Desconto"), "DESCONTO", metade, 60, dinheiro)->Alignment = taRightJustify;
    // Placed by hand because campo reserves 130 for a caption, too much for a third item on this
    // line. Counted from metade, the discount ends at 130 + 60 = 190, this label runs from 194 to
    // 264 and the date starts at 266.
    rotulo(detalhe, QStringLiteral("%        Até"), metade + rotuloLargura + 64, topo, 70);
    // Follows campo's naming, "ppDB" and the field, so that it can be found by name like the
    // others.
    TQRDBText& ate = detalhe.Add<TQRDBText>(QStringLiteral("ppDBDATA_DESCONTO"));
    ate.DataSet = &Q_RelatorioTituloReceber;
    ate.DataField = QStringLiteral("DATA_DESCONTO");
    ate.Mask = data;
    ate.AutoSize = false;
    ate.Left = metade + rotuloLargura + 136;
    ate.Top = topo;
    ate.Width = 80;
    ate.Height = 16;
    proxima();
    campo(QStringLiteral("Abatimento"), "ABATIMENTO", 0, 100, dinheiro)->Alignment = taRightJustify;
    campo(QStringLiteral("Valor Atualizado"), "VALOR_ATUALIZADO", metade, 100, dinheiro)->Alignment = taRightJustify;
    proxima();
    campo(QStringLiteral("Criação"), "CRIACAO", 0, inteira);
    proxima();
    TQRDBText* observacao = campo(QStringLiteral("Observação"), "OBSERVACAO", 0, inteira);
    // The note can be of any length, so it wraps and grows downwards. It has to stay the last
    // element of the band, or the growing text would run into what lies below.
    observacao->AutoStretch = true;
    observacao->WordWrap = true;
    // The band was added with height 0 because its lines were not yet counted. Sixteen steps of 20
    // from 6 put topo at 326, so the height is 350 and leaves 8 below the 16-high note line.
    detalhe.Height = topo + 24;

    TQRBand& rodape = AddBand(rbPageFooter, 24, QStringLiteral("ppFooterBand1"));
    TQRShape& linhaRodape = rodape.Add<TQRShape>(QStringLiteral("ppLine2"));
    linhaRodape.Shape = qrsHorLine;
    linhaRodape.Width = largura;
    linhaRodape.Height = 2;
    rotulo(rodape, QStringLiteral("Morvenix Software"), 0, 6, 200, ReportFont(7));
    rotulo(rodape, QStringLiteral("Emissão:"), 300, 6, 44, ReportFont(7));
    // Created empty and kept as a member, since its text is known only when printing starts.
    ppLabelEmissao = &rotulo(rodape, QString(), 346, 6, 90, ReportFont(7));
    rotulo(rodape, QStringLiteral("Página:"), 450, 6, 40, ReportFont(7));
    TQRSysData& pagina = rodape.Add<TQRSysData>(QStringLiteral("ppSystemVariable2"));
    pagina.Data = qrsPageNumber;
    pagina.AutoSize = false;
    pagina.Left = 492;
    pagina.Top = 6;
    pagina.Width = 30;
    pagina.Height = 14;
    pagina.Font = ReportFont(7);
    ppLabelUsuario = &rotulo(rodape, QString(), largura - 200, 6, 200, ReportFont(7));
    ppLabelUsuario->Alignment = taRightJustify;

    // Runs at each print, so a report object used again shows the current time and user. Clock,
    // when set, replaces the system time, which allows a fixed issue time. In the mask "nn" stands
    // for minutes, as "mm" is the month.
    BeforePrint = [this](TQuickRep&, bool&) {
        CarregaLogotipoRelatorio(*ppImage1);
        ppLabelEmissao->Caption = FormatDateMask(Clock ? Clock() : Now(), QStringLiteral("dd/mm/yyyy hh:nn"));
        ppLabelUsuario->Caption = QStringLiteral("Usuário: ") + PegaUsuario();
    };
}

// Closes the query first, so that a second call fetches the new title instead of keeping the
// earlier rows. False means that no row came back for the key.
bool TR_TituloReceberManual::AbreTitulo(double Chave, TDateTime Data)
{
    Q_RelatorioTituloReceber.Close();
    Q_RelatorioTituloReceber.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(Chave);
    // The whole part of a TDateTime is the day, so 45000.75 (18:00) becomes 45000. Settled amount,
    // rate and updated value are thus asked for the day, whatever the hour of the call.
    Q_RelatorioTituloReceber.ParamByName(QStringLiteral("HOJE")).SetAsDateTime(std::floor(Data));
    Q_RelatorioTituloReceber.Open();
    return !Q_RelatorioTituloReceber.IsEmpty();
}

}  // namespace zelva
