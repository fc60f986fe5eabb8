/*
 * Takes the values an outgoing note lacks from the user and prints its transit guide or sanitary
 * certificate on a dot-matrix form. Showing the screen loads the company's settings and leaves
 * that query open; a click then opens the note's product lines, sets the page, opens the job and
 * hands the screen to the print routine named in the configuration. The routine works on the
 * screen's public fields (current line, totals, first consignee), and the ImprimeTotais methods
 * print the closing block from one DadosFechamento gathered at that moment. Page and routine are
 * looked up under the same configured name, so the two must agree.
 */
#include "logistics/printed/CertificadoVistoria.h"

#include <algorithm>

#include <QLabel>
#include <QTime>

#include "frame/DatabaseRoutines.h"
#include "logistics/printed/PaginaFormulario.h"
#include "logistics/printed/PortaGerenciadorEdoc.h"
#include "logistics/printed/RotinasImpressao.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Kind;
using formularios::TipoDocumento;

// The note's product lines: one per product of the items, the consignee of
// each item its own or the note's client, and over the whole result the
// lowest and highest consignee, destination, address and note number, each
// read "DIVERSOS" (or "lowest a highest") where they differ.
// clang-format off
#define ZELVA_COLUNAS_RELATORIO(CODIGO_SIF, EMISSAO)                                                           \
    "/*PRG#6005*/\n"                                                                                           \
    "SELECT " CODIGO_SIF "NVL(P.DESCRICAO_CERTIFICADO, I.DESCRICAO) DESCRICAO,\n"                            \
    "       I.UNIDADE VOLUME1, P.ESPECIE_VOLUME VOLUME2,\n"                                                    \
    "       DECODE(I.SEQUENCIAL_PRODUTO, NULL, I.UNIDADE, P.ESPECIE_VOLUME) NATUREZA_VOLUME,\n"                \
    "       E.CIDADE || ' - ' || E.UF PONTO_EMBARQUE,\n"                                                       \
    "       E.CIDADE, E.ENDERECO ENDERECO_ORIGEM, NVL(E.NOME_FANTASIA, E.RAZAO_SOCIAL) ESTABELECIMENTO_ORIGEM,\n" \
    "       E.SIF, E.RAZAO_SOCIAL REMETENTE, E.RAZAO_SOCIAL EMBARCADOR,\n"                                     \
    "       MAX(NVL(N.MARCA, ' ')) MARCA,\n"                                                                   \
    "       MIN(MIN(C.NOME)) OVER () CONSIGNATARIO_INI, MAX(MAX(C.NOME)) OVER () CONSIGNATARIO_FIM,\n"         \
    "       DECODE(MIN(MIN(C.NOME)) OVER (), MAX(MAX(C.NOME)) OVER (), MIN(MIN(C.NOME)) OVER (),\n"            \
    "              'DIVERSOS') CONSIGNATARIO,\n"                                                               \
    "       MIN(MIN(C.CIDADE || ' - ' || C.UF)) OVER () DESTINO_INI,\n"                                        \
    "       MAX(MAX(C.CIDADE || ' - ' || C.UF)) OVER () DESTINO_FIM,\n"                                        \
    "       DECODE(MIN(MIN(C.CIDADE || ' - ' || C.UF)) OVER (), MAX(MAX(C.CIDADE || ' - ' || C.UF)) OVER (),\n" \
    "              MIN(MIN(C.CIDADE || ' - ' || C.UF)) OVER (), 'DIVERSOS') DESTINO,\n"                        \
    "       MIN(MIN(C.ENDERECO || ' ' || C.NUMERO)) OVER () ENDERECO_DESTINO_INI,\n"                           \
    "       MAX(MAX(C.ENDERECO || ' ' || C.NUMERO)) OVER () ENDERECO_DESTINO_FIM,\n"                           \
    "       DECODE(MIN(MIN(C.ENDERECO || ' ' || C.NUMERO)) OVER (), MAX(MAX(C.ENDERECO || ' ' || C.NUMERO)) OVER (),\n" \
    "              MIN(MIN(C.ENDERECO || ' ' || C.NUMERO)) OVER (), 'DIVERSOS') ENDERECO_DESTINO,\n"           \
    "       MIN(N.NOTA_SAIDA) OVER () NOTA_INI, MAX(N.NOTA_SAIDA) OVER () NOTA_FIM,\n"                         \
    "       DECODE(MIN(N.NOTA_SAIDA) OVER (), MAX(N.NOTA_SAIDA) OVER (), TO_CHAR(MIN(N.NOTA_SAIDA) OVER ()),\n" \
    "              TO_CHAR(MIN(N.NOTA_SAIDA) OVER ()) || ' a ' || TO_CHAR(MAX(N.NOTA_SAIDA) OVER ())) NOTAS,\n" \
    "       SUM(I.QUANTIDADE) QUANTIDADE, SUM(I.PESO) PESO,\n"                                                 \
    "       COUNT(*) OVER () QUANTIDADE_TOTAL, SUM(SUM(I.PESO)) OVER () PESO_TOTAL,\n"                         \
    "       " EMISSAO "I.SEQUENCIAL_PRODUTO PRODUTO, N.NOTA_SAIDA\n"                                          \
    "  FROM ZELVA_MAT.NOTA_SAIDA N, ZELVA_FIN.CLIENTE C, ZELVA_FIS.EMPRESA E, ZELVA_MAT.ITEM_NOTA_SERVICO I,\n" \
    "       ZELVA_VEN.PRODUTO P\n"                                                                             \
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA\n"                                                           \
    "   AND N.SITUACAO = 'I'\n"                                                                                \
    "   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"                                               \
    "   AND C.CODIGO_CLIENTE = NVL(I.CODIGO_CLIENTE, N.CODIGO_CLIENTE)\n"                                      \
    "   AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"                                                             \
    "   AND P.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO\n"                                                 \
    " GROUP BY I.DESCRICAO, P.DESCRICAO_CERTIFICADO, I.UNIDADE, P.ESPECIE_VOLUME, I.SEQUENCIAL_PRODUTO,\n"     \
    "          N.NOTA_SAIDA, " EMISSAO "E.CIDADE, E.UF, E.ENDERECO, E.NOME_FANTASIA, E.RAZAO_SOCIAL, E.SIF\n"  \
    " ORDER BY DESCRICAO"

// The two product queries share one text. Q_Relatorio adds the emission date, which must stand in
// both the select list and the GROUP BY; Q_RelatorioTavrelo adds a product/S.I.F. code instead.
// The inner MIN and MAX work within a product group and the outer OVER () across the groups, so
// each row carries the same note-wide consignee and destination and can be read from whichever row
// is current. The product is outer joined: an item without one still prints, under its own
// description. The items of rgTipoDocumento must keep the order tipoDe expects.
const forms::FormDeclaration kCertificado{
    .name = "F_Rel_Nota_Avulsa_Certificado_Inspecao",
    .caption = "Parâmetros de Impressão do Certificado / Guia",
    .datasets = {
        {.name = "Q_Relatorio", .sql = ZELVA_COLUNAS_RELATORIO("", "N.DATA_EMISSAO, "), .params = "NOTA_SAIDA"},
        {.name = "Q_RelatorioTavrelo",
         .sql = ZELVA_COLUNAS_RELATORIO("I.SEQUENCIAL_PRODUTO || '/' || E.SIF CODIGO_PRODUTO_SIF, ", ""),
         .params = "NOTA_SAIDA"},
        {.name = "Q_Parametros",
         .sql = "/*PRG 6005*/\n"
                "SELECT NVL(SERIE_CERTIFICADO, 1) SERIE, NVL(GRAUS_CERTIFICADO, 0) GRAUS, NVL(VIAS_CERTIFICADO, 3) VIAS,\n"
                "       INFORMAR_NUMERO_SIF, IMPRIME_DADOS_CERTIFICADO\n"
                "  FROM ZELVA_VEN.PARAMETROS\n"
                " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
         .params = "CODIGO_EMPRESA"},
        // Whether the note's products are edible, the note by its number in
        // its company.
        {.name = "Q_Comestivel",
         .sql = "/*PRG#8939*/\n"
                "SELECT DISTINCT NVL(P.COMESTIVEL, 0) COMESTIVEL\n"
                "  FROM ZELVA_MAT.NOTA_SAIDA NOTA, ZELVA_MAT.ITEM_NOTA_SERVICO ITEM, ZELVA_VEN.PRODUTO P\n"
                " WHERE NOTA.NOTA_SAIDA = :NOTA_SAIDA\n"
                "   AND NOTA.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                "   AND ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA\n"
                "   AND P.SEQUENCIAL_PRODUTO = ITEM.SEQUENCIAL_PRODUTO",
         .params = "NOTA_SAIDA;CODIGO_EMPRESA"}},
    .controls = {
        {.name = "rgTipoDocumento", .kind = Kind::RadioGroup, .row = 0, .caption = "Tipo de Documento",
         .items = "Guia Trânsito;Certificado Sanitário"},
        {.name = "edSerie", .row = 1, .caption = "Série", .width = 50},
        {.name = "edGrau1", .row = 2, .caption = "Graus", .width = 50},
        {.name = "edGrau2", .row = 2, .column = 1, .width = 90},
        {.name = "edVias", .row = 3, .caption = "Vias", .width = 50},
        {.name = "AdrockDateTimeEdit3", .kind = Kind::MaskEdit, .row = 4, .caption = "Hora Lacre", .width = 60},
        {.name = "edNumeroLacre", .row = 5, .caption = "Número Lacre", .width = 150},
        {.name = "edtEstabelecimentoOrigem", .row = 6, .caption = "Estab. Origem", .width = 300,
         .charCase = ecUpperCase},
        {.name = "edMeioTransporte", .row = 7, .caption = "Meio Transporte", .width = 300, .charCase = ecUpperCase},
        {.name = "edPlaca", .row = 8, .caption = "Placa", .width = 90, .charCase = ecUpperCase, .maxLength = 8},
        {.name = "LblSIF", .kind = Kind::Label, .row = 9, .caption = "Número S.I.F."},
        {.name = "EdtSif", .row = 9, .column = 1, .width = 90},
        {.name = "Memo1", .kind = Kind::Memo, .row = 10, .caption = "Observações"}}};
// clang-format on

#undef ZELVA_COLUNAS_RELATORIO

// Reads the current row, so the query must be open and standing on the wanted line.
QString campo(TQuery& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); }

// What the manager's selected note says of a field; nothing without it.
QString daNotaSelecionada(const char* nome)
{
    // There may be no manager behind the screen; callers then get an empty text and the form is
    // printed without that value.
    const PortaGerenciadorEdoc* porta = PortaGerenciadorEdoc::current();
    return porta ? porta->NFeSelecionada(QLatin1String(nome)) : QString();
}

// Item 0 is the guide and anything else the certificate. An unchosen group (-1) would thus count
// as a certificate, which is why B_VisualizaClick turns it away before calling this.
TipoDocumento tipoDe(int item) { return item == 0 ? TipoDocumento::GuiaTransito : TipoDocumento::CertificadoSanitario; }

}  // namespace

// Completes a bare sequential to the three values the screen works with, by one lookup per column.
NotaCertificado NotaCertificadoDoSequencial(double sequencial)
{
    // Fixed notation without decimals: the default format of a double keeps six digits, so
    // 12345678 would become 1.23457e+07 and match no key.
    const QString chave = QString::number(sequencial, 'f', 0);
    const auto daNota = [&chave](const char* coluna) {
        return PegaValorCampo(QStringLiteral("ZELVA_MAT.NOTA_SAIDA"), QLatin1String(coluna),
                              QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), QString(), chave);
    };
    // The number doubles as the test of existence. It is checked for null before toInt, which
    // would turn a missing note into number 0.
    const QVariant numero = daNota("NOTA_SAIDA");
    if (numero.isNull())
        throw Exception(QStringLiteral("Nota de saída ") + chave + QStringLiteral(" não encontrada."));
    return {sequencial, numero.toInt(), daNota("CODIGO_EMPRESA").toInt()};
}

// Nota is a const copy, so one screen serves one note; the next note needs a screen of its own.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(const NotaCertificado& nota,
                                                                                 QWidget* parent)
    : TF_Print_Form(parent), Nota(nota)
{
    // Must come first: the control pointers have no initial value in the class, and the lines
    // below already use them.
    forms::FormBuilder(kCertificado)
        .Build(*this,
               {ZELVA_MEMBER(Q_Relatorio), ZELVA_MEMBER(Q_RelatorioTavrelo), ZELVA_MEMBER(Q_Parametros),
                ZELVA_MEMBER(Q_Comestivel), ZELVA_MEMBER(rgTipoDocumento), ZELVA_MEMBER(edSerie), ZELVA_MEMBER(edGrau1),
                ZELVA_MEMBER(edGrau2), ZELVA_MEMBER(edVias), ZELVA_MEMBER(AdrockDateTimeEdit3),
                ZELVA_MEMBER(edNumeroLacre), ZELVA_MEMBER(edtEstabelecimentoOrigem), ZELVA_MEMBER(edMeioTransporte),
                ZELVA_MEMBER(edPlaca), ZELVA_MEMBER(LblSIF), ZELVA_MEMBER(EdtSif), ZELVA_MEMBER(Memo1)});
    setDesignSize(QSize(470, 520));
    AdrockDateTimeEdit3->SetEditMask(QStringLiteral("99:99;_"));
    // Starts the seal time as a valid "HH:mm" text, the format DadosDoFechamento parses.
    AdrockDateTimeEdit3->setText(QStringLiteral("00:00"));
    QFont fixa(QStringLiteral("DejaVu Sans Mono"));
    // Where the named font is not installed, the hint makes Qt choose another fixed-pitch one, so
    // characters still line up in columns.
    fixa.setStyleHint(QFont::Monospace);
    Memo1->setFont(fixa);
    // These stand when the company has no settings row; FormShow replaces series and degrees when
    // it has one. The second degrees box is not read from the settings at all.
    edSerie->setText(QStringLiteral("1"));
    edGrau1->setText(QStringLiteral("0"));
    edGrau2->setText(QStringLiteral("GRAUS"));
    // A starting page only. B_VisualizaClick sets lines, columns, line pitch and font size again
    // for the chosen form before it opens a job.
    RDprint1.TamanhoQteLinhas = formularios::kPaginaDaTela.linhas;
    RDprint1.TamanhoQteColunas = formularios::kPaginaDaTela.colunas;
    RDprint1.TamanhoQteLPP = formularios::kPaginaDaTela.linhasPorPolegada;
    RDprint1.FonteTamanhoPadrao = formularios::kPaginaDaTela.tamanhoPadrao;
    RDprint1.Titulo = QStringLiteral("Gerado por RDprint");
}

// Fills the screen from the settings of the note's company. Q_Parametros is left open on purpose,
// because DadosDoFechamento later reads IMPRIME_DADOS_CERTIFICADO from it.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow()
{
    TF_Print_Form::FormShow();
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(Nota.empresa);
    Q_Parametros.Open();
    // The query turns null settings into series 1, 0 degrees and 3 copies, so a row always brings
    // something to show; without a row the boxes keep what they had.
    if (!Q_Parametros.IsEmpty()) {
        edSerie->setText(campo(Q_Parametros, "SERIE"));
        edGrau1->setText(campo(Q_Parametros, "GRAUS"));
        edVias->setText(campo(Q_Parametros, "VIAS"));
    }
    const bool informaSif = Q_Parametros.FieldByName(QStringLiteral("INFORMAR_NUMERO_SIF")).AsInteger() == 1;
    // Cleared before the test, so a hidden box holds no number from an earlier showing.
    // DadosDoFechamento reads its text whether it is visible or not.
    EdtSif->clear();
    if (informaSif)
        EdtSif->setText(PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("SIF"),
                                       QStringLiteral("CODIGO_EMPRESA"), QString(), QString::number(PegaEmpresa()))
                            .toString());
    EdtSif->setVisible(informaSif);
    LblSIF->setVisible(informaSif);
}

// Serves both buttons, as B_ImprimeClick forwards here with its own Sender. Whatever can stop the
// print (no type, no product lines, no edible answer) is checked before Abrir, so no job is open
// when the click ends early.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(QObject* Sender)
{
    const int item = rgTipoDocumento->ItemIndex();
    if (item < 0) {
        MessageDlg(QStringLiteral("Informe o tipo de Documento para imprimir!"), mtInformation, {mbOK});
        return;
    }
    const TipoDocumento tipo = tipoDe(item);
    // Both names are read whatever the type: the guide's also decides the query below, and the
    // chosen type's decides the page.
    const QString guia = PegaConfiguracao(QStringLiteral("imprime_guia_transito")).toString().trimmed();
    const QString certificado = PegaConfiguracao(QStringLiteral("imprime_certificado_inspecao")).toString().trimmed();
    // This guide works with the product/S.I.F. code column, so its text is put into Q_Relatorio
    // and the rest of the code keeps reading a single query. DATA_EMISSAO is then absent, which
    // DadosDoFechamento tests for.
    if (guia == u"ex_impressao_guia_transito_sinop")
        Q_Relatorio.SQL.SetText(Q_RelatorioTavrelo.SQL.Text());
    // Closed first so that a second click runs the query again, with the text just set. Both texts
    // name the parameter NOTA_SAIDA, so the next line fits either one.
    Q_Relatorio.Close();
    Q_Relatorio.ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(Nota.sequencial);
    Q_Relatorio.Open();
    // Comes up empty also for a note whose SITUACAO is not 'I', since the query filters on it.
    if (Q_Relatorio.IsEmpty()) {
        MessageDlg(QStringLiteral("Não há produtos para imprimir!"), mtError, {mbOK});
        Abort();
    }
    // Only the preview button leads to the preview; any other sender prints.
    RDprint1.Destino = Sender == B_Visualiza ? diVisualizacao : diImpressora;

    const QString chave = tipo == TipoDocumento::GuiaTransito ? guia : certificado;
    // The extra query runs just for the pages whose layout depends on it. For the others
    // layout_comestivel keeps its value, 0 on a new screen.
    if (formularios::PaginaPedeComestivel(tipo, chave))
        layout_comestivel = VerificaProdutoComestivelNaoComestivel();
    const FormatoPagina pagina = formularios::PaginaDoFormulario(tipo, chave, layout_comestivel);
    // The four page values go in before Abrir, so the job starts with the size of the form that is
    // about to be printed.
    RDprint1.TamanhoQteLinhas = pagina.linhas;
    RDprint1.TamanhoQteColunas = pagina.colunas;
    RDprint1.TamanhoQteLPP = pagina.linhasPorPolegada;
    RDprint1.FonteTamanhoPadrao = pagina.tamanhoPadrao;

    RDprint1.Abrir();
    if (tipo == TipoDocumento::GuiaTransito)
        ImprimeGuiaTransito();
    else
        ImprimeCertificadoSanitario();
    // A job the routine printed nothing into is dropped: closed, it would
    // still feed one of the numbered forms through the printer.
    const auto& paginas = RDprint1.Paginas();
    // A list without pages also counts as empty, since all_of is true of nothing. This is the way
    // out after chamaRotina found no routine and only showed its message.
    if (std::all_of(paginas.begin(), paginas.end(), [](const PaginaTexto& p) { return p.textos.empty(); }))
        return;
    RDprint1.Fechar();
}

// Finds the print routine by the name configured under this key and runs it on this screen. A
// blank name is not looked up; blank and unknown names both end in the caller's message, without
// an exception, so B_VisualizaClick goes on and drops the untouched job.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::chamaRotina(const QString& configuracao, const QString& falha)
{
    const QString nome = PegaConfiguracao(configuracao).toString().trimmed();
    const formularios::RotinaImpressao rotina = nome.isEmpty() ? nullptr : formularios::RotinaDeImpressao(nome);
    if (!rotina) {
        MessageDlg(falha, mtError, {mbOK});
        return;
    }
    // The routine gets the whole screen and keeps its running state in the public fields, such as
    // Lin, Col and the totals.
    rotina(*this);
}

// Uses the same key that B_VisualizaClick read for the page; a change to one must be made to the
// other.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeGuiaTransito()
{
    chamaRotina(QStringLiteral("imprime_guia_transito"),
                QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!"));
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeCertificadoSanitario()
{
    chamaRotina(QStringLiteral("imprime_certificado_inspecao"),
                QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!"));
}

// The consignee and destination read "DIVERSOS" where the note's items go
// to several; the first row tells it for the whole note.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos()
{
    // These two follow the current row on each call, while ImprimeDiversos is settled by the first
    // call and kept. The Ini texts must therefore be filled before that first call.
    Consignatario_Fim = campo(Q_Relatorio, "CONSIGNATARIO");
    Destino_Fim = campo(Q_Relatorio, "DESTINO");
    if (ChecouDiversos)
        return;
    ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
    ChecouDiversos = true;
}

// Returns COMESTIVEL of the first row, with null read as 0. The note is found by number and
// company, not by its sequential. Items without a registered product do not count here, though
// they do in Q_Relatorio, so a note made up of such items alone passes the earlier check and stops
// at this one.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel()
{
    Q_Comestivel.Close();
    Q_Comestivel.ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsInteger(Nota.numero);
    Q_Comestivel.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(Nota.empresa);
    Q_Comestivel.Open();
    if (Q_Comestivel.IsEmpty()) {
        MessageDlg(QStringLiteral("Não há produtos para imprimir!"), mtError, {mbOK});
        Abort();
    }
    return int(Q_Comestivel.Fields(0).AsInteger());
}

// Each break is replaced by one space, not removed, so the text keeps its length: "A", CR, LF, "B"
// becomes A and B with two spaces between them.
QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const QString& linha)
{
    QString limpa = linha;
    const qsizetype n = std::min(linha.trimmed().size(), limpa.size());
    for (qsizetype i = 0; i < n; ++i)
        if (limpa[i] == u'\r' || limpa[i] == u'\n')
            limpa[i] = u' ';
    return limpa;
}

// Gathers a snapshot for the closing blocks, so the layout code needs neither screen nor database.
// Call it with Q_Relatorio on a row, Q_Parametros open and the totals already summed, because the
// values are taken as they stand.
formularios::DadosFechamento TF_Rel_Nota_Avulsa_Certificado_Inspecao::DadosDoFechamento()
{
    formularios::DadosFechamento d;
    d.col = Col;
    // Chooses between the two column sets of the forms; any value but exactly "METODO_C", an empty
    // one included, takes the other set.
    d.metodoC = PegaConfiguracao(QStringLiteral("calculo_faturamento")).toString() == u"METODO_C";
    d.dadosEmpresa = Q_Parametros.FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).AsInteger() == 1;
    d.imprimeDiversos = ImprimeDiversos;
    d.notas = campo(Q_Relatorio, "NOTAS");
    d.serie = edSerie->text();
    d.totalPeso = Total_Peso;
    d.totalQuantidade = Total_Quantidade;
    d.grau1 = edGrau1->text();
    d.grau2 = edGrau2->text();
    d.pontoEmbarque = campo(Q_Relatorio, "PONTO_EMBARQUE");
    d.remetente = campo(Q_Relatorio, "REMETENTE");
    d.embarcador = campo(Q_Relatorio, "EMBARCADOR");
    d.cidadeNota = campo(Q_Relatorio, "CIDADE");
    d.estabelecimentoOrigemNota = campo(Q_Relatorio, "ESTABELECIMENTO_ORIGEM");
    // Comes from the query, where several destinations already read "DIVERSOS"; the consignee
    // below is the one the routine stored as the first.
    d.destino = campo(Q_Relatorio, "DESTINO");
    d.consignatarioIni = Consignatario_Ini;
    // These two belong to the note selected in the manager, not to Nota, and are empty when there
    // is no manager.
    d.cidadeGerenciador = daNotaSelecionada("CIDADE");
    d.nomeEmpresaGerenciador = daNotaSelecionada("NOME_EMPRESA");
    d.meioTransporte = edMeioTransporte->text();
    d.estabelecimentoOrigem = edtEstabelecimentoOrigem->text();
    d.sif = EdtSif->text();
    const QTime hora = QTime::fromString(AdrockDateTimeEdit3->text(), QStringLiteral("HH:mm"));
    // "14:30" is stored as the day fraction 14.5/24, about 0.604. An incomplete or impossible time
    // such as "25:00" gives 0, which prints as midnight.
    d.horaLacre = hora.isValid() ? EncodeTime(hora.hour(), hora.minute(), 0) : 0;
    d.numeroLacre = edNumeroLacre->text();
    // A blank or non-numeric box gives 0, printed as "00".
    d.vias = edVias->text().trimmed().toInt();
    d.hoje = Date();
    // FindField only asks, where FieldByName expects the column to exist. With the Tavrelo query
    // text there is none, and emissao keeps its default.
    if (Q_Relatorio.FindField(QStringLiteral("DATA_EMISSAO")))
        d.emissao = Q_Relatorio.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    return d;
}

// The lines and columns arrive final, with Col already added by the layout code, so nothing may be
// shifted again here.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::imprimeTextos(const std::vector<TextoPagina>& textos)
{
    for (const TextoPagina& t : textos)
        RDprint1.ImpF(t.linha, t.coluna, t.texto, t.fontes);
}

// Like its sister methods below, builds the data anew on each call, so the block shows the totals
// and the row of that moment.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario()
{
    imprimeTextos(formularios::TotaisCertificadoSanitario(DadosDoFechamento()));
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioMirquesa()
{
    imprimeTextos(formularios::TotaisCertificadoSanitarioMirquesa(DadosDoFechamento()));
}

// This block and Cassilândia's place their fields by d.metodoC, so the configuration decides where
// each value lands.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTavrelo()
{
    imprimeTextos(formularios::TotaisGuiaTransitoTavrelo(DadosDoFechamento()));
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTavreloCassilandia()
{
    imprimeTextos(formularios::TotaisGuiaTransitoTavreloCassilandia(DadosDoFechamento()));
}

// Gives the same block as the Mirquesa certificate, because both layout functions share one table.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoMirquesa()
{
    imprimeTextos(formularios::TotaisGuiaTransitoMirquesa(DadosDoFechamento()));
}

// The one block that prints the emission date, so it relies on the query text that has
// DATA_EMISSAO.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoLonvetra()
{
    imprimeTextos(formularios::TotaisGuiaTransitoLonvetra(DadosDoFechamento()));
}

}  // namespace zelva

// The demo's stand-alone note, whose load goes to two consignees.
ZELVA_SCREEN(TF_Rel_Nota_Avulsa_Certificado_Inspecao,
             {.caption = "Parâmetros de Impressão do Certificado / Guia",
              .openedBy = "os gerenciadores de documentos eletrônicos, botão Certificados (cada nota selecionada)",
              .record = "a nota de saída (SEQUENCIAL_NOTA_SAIDA); sem ela, a 7201"},
             [](const QString& registro) {
                 // Starts true because an empty record skips the conversion and must pass as the
                 // default note.
                 bool ok = true;
                 // Spaces around the number are accepted. A record of spaces alone is not empty,
                 // converts to nothing and is refused below.
                 const double sequencial = registro.isEmpty() ? 7201 : registro.trimmed().toDouble(&ok);
                 if (!ok)
                     throw zelva::Exception(
                         QStringLiteral("\"%1\" não é o sequencial de uma nota de saída.").arg(registro));
                 // The lookup runs before the screen is built, so an unknown note raises its own
                 // message and no window appears.
                 return std::make_unique<zelva::TF_Rel_Nota_Avulsa_Certificado_Inspecao>(
                     zelva::NotaCertificadoDoSequencial(sequencial));
             })
