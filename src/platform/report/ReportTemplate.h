#pragma once

// Report templates kept as text (in a database column, as the document
// models and the invoice layouts keep them): the bands of a report and
// their elements, each field naming the data it prints by the user name of
// its pipeline, so that a template refers to its queries by their names
// and the program that runs it hands them over. One reader and one writer
// for every template of the system.
//
// The text is UTF-8, one statement a line; a line whose first non-blank is
// "#" and a blank line say nothing. The first statement is the version:
//
//   modelo-relatorio 1
//   relatorio titulo="Contrato" dados=CONTRATO papel=210x297 orientacao=retrato margens=10,10,10,10
//   banda tipo=titulo altura=40
//   texto esquerda=0 topo=0 largura=300 altura=20 fonte=12 negrito texto="Contrato de Prestação"
//   campo esquerda=0 topo=22 largura=300 altura=16 dados=_Reports campo=DESCRICAO
//   banda tipo=detalhe altura=18
//   campo nome=Valor esquerda=400 topo=0 largura=90 altura=16 alinhamento=direita dados=CONTRATO campo=VALOR
//   mascara=#,##0.00 sistema esquerda=600 topo=0 largura=100 altura=16 dado=pagina texto="Página "
//
// A statement is a word and its attributes, "chave=valor" or a flag alone
// ("negrito"); a value with blanks, quotes or "=" is written between double
// quotes, in which \" is a quote, \\ a backslash and \n a line break.
//
// - "relatorio" (once, before the bands): titulo, dados (the pipeline whose
//   rows feed the detail band; none prints it once), papel (width x length
//   in millimetres, portrait), orientacao (retrato, paisagem), margens
//   (left, right, top, bottom in millimetres).
// - "banda": tipo (titulo, cabecalho-pagina, cabecalho-colunas, grupo,
//   detalhe, rodape-grupo, resumo, rodape-pagina), altura, nome; a "grupo"
//   names its field (campo) and breaks when it changes, and the first
//   "rodape-grupo" after it is its footer. The elements that follow a band
//   are its own.
// - elements, each with nome, esquerda, topo, largura, altura (report units,
//   96 to the inch): "texto" (texto), "campo" (dados and campo: the field of
//   that pipeline at its current row, the detail's rows for the detail
//   pipeline; mascara as the report layer takes it), "memo" (texto, its
//   lines apart by line breaks, wrapped in its box), "sistema" (dado: data,
//   hora, datahora, pagina, pagina-de-total, numero-detalhe, titulo; texto
//   printed before it) and "forma" (tipo: retangulo, linha-horizontal,
//   linha-vertical; espessura). Texts take fonte (points, 8 when not given),
//   familia, negrito, italico, alinhamento (esquerda, centro, direita),
//   ajusta (the width follows the text) and quebra (the text wraps and the
//   band grows to hold it).
//
// What the reader does not know (a word, an attribute, a value) is refused
// naming its line, never skipped: a template is what prints.
#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "platform/core/Errors.h"
#include "platform/report/Report.h"

namespace zelva {

class TQuery;

struct TemplateElement {
    enum Kind { Label, Field, Memo, SysData, Shape };
    Kind kind = Label;
    QString name;
    int left = 0;
    int top = 0;
    int width = 65;
    int height = 17;
    QString text;  // a label's caption, a memo's lines, what a system datum prints before it
    QString pipeline;
    QString field;
    QString mask;
    double fontSize = 8;
    QString fontFamily;  // empty: the reports' own
    bool bold = false;
    bool italic = false;
    TAlignment alignment = taLeftJustify;
    bool autoSize = false;
    bool wordWrap = false;
    TQRSysDataType sysData = qrsDate;
    TQRShapeType shape = qrsRectangle;
    double penWidth = 1;
    bool operator==(const TemplateElement&) const = default;
};

struct TemplateBand {
    TQRBandType type = rbDetail;
    QString name;
    int height = 20;
    QString groupField;  // a group header's
    std::vector<TemplateElement> elements;
    bool operator==(const TemplateBand&) const = default;
};

struct ReportTemplate {
    QString title;
    QString pipeline;  // the detail band's
    double paperWidth = 210;
    double paperLength = 297;
    TPrinterOrientation orientation = poPortrait;
    double leftMargin = 10;
    double rightMargin = 10;
    double topMargin = 10;
    double bottomMargin = 10;
    std::vector<TemplateBand> bands;
    bool operator==(const ReportTemplate&) const = default;
};

class ETemplateError : public Exception {
public:
    using Exception::Exception;
};

// The template of the text; ETemplateError naming the line of what it
// cannot take.
[[nodiscard]] ReportTemplate ReadReportTemplate(const QByteArray& text);
// The text of the template, which ReadReportTemplate reads back the same.
[[nodiscard]] QByteArray WriteReportTemplate(const ReportTemplate& model);

// The template's page, bands and elements on the report, which is empty.
// Each pipeline a band prints is asked of `pipeline` by its name (as the
// template writes it); a name it has no query for (nullptr) raises
// ETemplateError. The queries the report prints are opened as it prepares,
// when closed, as the report engine's pipelines opened their data.
void BuildReport(const ReportTemplate& model, TQuickRep& report,
                 const std::function<TQuery*(const QString& name)>& pipeline);

}  // namespace zelva
