/*
 * Converts report templates between UTF-8 text and ReportTemplate, and lays a template out on a
 * TQuickRep. On reading, leInstrucao cuts a line into a word and its attributes, Atributos hands
 * those out by name, and leRelatorio, leBanda and leElemento fill the model while
 * ReadReportTemplate enforces the order of statements. On writing, Linha and elementoEscrito
 * produce the same grammar from the same word lists, so an attribute added on one side has to be
 * added on the other. BuildReport works from the model alone: it creates bands and elements,
 * resolves pipeline names to queries and leaves a BeforePrint handler that opens them.
 */
#include "platform/report/ReportTemplate.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QStringList>

#include "platform/database/Query.h"

namespace zelva {

namespace {

// Written as the first line and compared with the first statement on reading, so a change here
// makes the reader refuse templates saved with the old text.
constexpr const char* kVersion = "modelo-relatorio 1";

// The words of each closed list, in the order the writer has them.
template <class T>
struct Palavra {
    T valor;
    const char* texto;
};

// Each list serves both directions, textoDe for writing and valorDe for reading, so renaming a
// word makes stored templates that use it unreadable. Words need to be unique only within their
// own list: "titulo" is a band here and a datum in kDados.
const Palavra<TQRBandType> kBandas[] = {{rbTitle, "titulo"},
                                        {rbPageHeader, "cabecalho-pagina"},
                                        {rbColumnHeader, "cabecalho-colunas"},
                                        {rbGroupHeader, "grupo"},
                                        {rbDetail, "detalhe"},
                                        {rbGroupFooter, "rodape-grupo"},
                                        {rbSummary, "resumo"},
                                        {rbPageFooter, "rodape-pagina"}};
// These are statement words, not attribute values: ReadReportTemplate looks up a line's first word
// here. BuildReport also forms default element names from them, such as "campo3".
const Palavra<TemplateElement::Kind> kElementos[] = {{TemplateElement::Label, "texto"},
                                                     {TemplateElement::Field, "campo"},
                                                     {TemplateElement::Memo, "memo"},
                                                     {TemplateElement::SysData, "sistema"},
                                                     {TemplateElement::Shape, "forma"}};
const Palavra<TAlignment> kAlinhamentos[] = {
    {taLeftJustify, "esquerda"}, {taCenter, "centro"}, {taRightJustify, "direita"}};
const Palavra<TQRSysDataType> kDados[] = {{qrsDate, "data"},
                                          {qrsTime, "hora"},
                                          {qrsDateTime, "datahora"},
                                          {qrsPageNumber, "pagina"},
                                          {qrsPageOfCount, "pagina-de-total"},
                                          {qrsDetailNo, "numero-detalhe"},
                                          {qrsReportTitle, "titulo"}};
const Palavra<TQRShapeType> kFormas[] = {
    {qrsRectangle, "retangulo"}, {qrsHorLine, "linha-horizontal"}, {qrsVertLine, "linha-vertical"}};
const Palavra<TPrinterOrientation> kOrientacoes[] = {{poPortrait, "retrato"}, {poLandscape, "paisagem"}};

// A value the list lacks gets the first entry's word, so the result is never null.
template <class T, std::size_t N>
const char* textoDe(const Palavra<T> (&lista)[N], T valor)
{
    for (const auto& p : lista)
        if (p.valor == valor)
            return p.texto;
    return lista[0].texto;
}

// The comparison is exact, case included: "Centro" does not match "centro". An unknown word gives
// no value instead of an error, because the line number needed for the refusal is known only to
// the caller.
template <class T, std::size_t N>
std::optional<T> valorDe(const Palavra<T> (&lista)[N], const QString& texto)
{
    for (const auto& p : lista)
        if (texto == QLatin1String(p.texto))
            return p.valor;
    return std::nullopt;
}

// ---- reading ---------------------------------------------------------------

struct Atributo {
    QString chave;
    std::optional<QString> valor;  // none for a flag
};

struct Instrucao {
    int linha = 0;
    QString palavra;
    std::vector<Atributo> atributos;
};

// Being noreturn, it lets callers go on as if the check had passed, without a dummy return. The
// reason goes in last, so a "%1" inside text quoted from the template is not taken for a
// placeholder.
[[noreturn]] void recusa(int linha, const QString& porque)
{
    throw ETemplateError(QStringLiteral("Modelo de relatório, linha %1: %2").arg(linha).arg(porque));
}

// Splits one line without judging its words. For `campo nome=Valor negrito` the result is the word
// "campo", the attribute nome with "Valor" and the attribute negrito with no value. The caller
// passes a trimmed line that is not empty, so the word is not empty either.
Instrucao leInstrucao(const QString& texto, int linha)
{
    Instrucao instrucao;
    instrucao.linha = linha;
    // One cursor shared by the lambdas and loops below; each leaves it just past what it consumed,
    // and the bounds are checked before each character is read.
    qsizetype i = 0;
    const auto pulaBrancos = [&] {
        while (i < texto.size() && texto[i].isSpace())
            ++i;
    };
    const auto leValor = [&]() -> QString {
        if (i < texto.size() && texto[i] == u'"') {
            QString valor;
            ++i;
            // Ends only at the closing quote or in a refusal, so a blank or "=" inside the quotes
            // is plain text.
            for (;;) {
                if (i >= texto.size())
                    recusa(linha, QStringLiteral("texto entre aspas sem as aspas que o fecham"));
                const QChar c = texto[i++];
                if (c == u'"')
                    break;
                if (c != u'\\') {
                    valor += c;
                    continue;
                }
                // A backslash as the last character has nothing to escape; without this check the
                // next read would run past the end.
                if (i >= texto.size())
                    recusa(linha, QStringLiteral("\"\\\" no fim da linha"));
                const QChar e = texto[i++];
                if (e == u'n')
                    valor += u'\n';
                else if (e == u'"' || e == u'\\')
                    valor += e;
                else
                    recusa(linha, QStringLiteral("\"\\%1\" não é um escape conhecido").arg(e));
            }
            // Without this, `texto="a"b` would be read as a value followed by a flag named b.
            if (i < texto.size() && !texto[i].isSpace())
                recusa(linha, QStringLiteral("falta um espaço depois do texto entre aspas"));
            return valor;
        }
        const qsizetype de = i;
        // An unquoted value runs to the next blank. Here "=" and the backslash are ordinary
        // characters, so `campo=a=b` gives "a=b" and escapes work only inside quotes.
        while (i < texto.size() && !texto[i].isSpace()) {
            if (texto[i] == u'"')
                recusa(linha, QStringLiteral("aspas no meio de um valor"));
            ++i;
        }
        return texto.mid(de, i - de);
    };
    pulaBrancos();
    const qsizetype de = i;
    while (i < texto.size() && !texto[i].isSpace())
        ++i;
    instrucao.palavra = texto.mid(de, i - de);
    // Blanks are skipped before each end test, so trailing ones do not start an empty attribute.
    for (pulaBrancos(); i < texto.size(); pulaBrancos()) {
        const qsizetype inicio = i;
        while (i < texto.size() && !texto[i].isSpace() && texto[i] != u'=')
            ++i;
        Atributo atributo{texto.mid(inicio, i - inicio), std::nullopt};
        // This is also where `altura = 20` stops: altura has been taken as a flag, and the next
        // piece starts with "=".
        if (atributo.chave.isEmpty())
            recusa(linha, QStringLiteral("\"=\" sem o nome do atributo"));
        if (i < texto.size() && texto[i] == u'=') {
            ++i;
            // With nothing after the "=", this stores an empty string, which differs from the
            // missing value of a flag: `nome=` has a value, `nome` has none.
            atributo.valor = leValor();
        }
        // Refusing repeats here lets Atributos stop at the first match for a key.
        for (const Atributo& a : instrucao.atributos)
            if (a.chave == atributo.chave)
                recusa(linha, QStringLiteral("o atributo %1 aparece duas vezes").arg(atributo.chave));
        instrucao.atributos.push_back(std::move(atributo));
    }
    return instrucao;
}

// The attributes of one statement, each taken once by its reader; what no
// reader took is refused.
class Atributos {
public:
    // Keeps a reference, so the statement must outlive this object. m_lidos runs parallel to the
    // statement's attributes, one mark for each.
    explicit Atributos(const Instrucao& i) : m_instrucao(i), m_lidos(i.atributos.size(), false) {}

    // An absent attribute gives no value, `chave=` gives an empty string, and a bare flag is
    // refused.
    std::optional<QString> texto(const char* chave)
    {
        const Atributo* a = acha(chave);
        if (!a)
            return std::nullopt;
        if (!a->valor)
            recusa(m_instrucao.linha, QStringLiteral("o atributo %1 precisa de um valor").arg(QLatin1String(chave)));
        return *a->valor;
    }
    // The counterpart of texto: presence alone means true, so `negrito=sim` is refused instead of
    // being interpreted.
    bool marca(const char* chave)
    {
        const Atributo* a = acha(chave);
        if (a && a->valor)
            recusa(m_instrucao.linha, QStringLiteral("%1 não leva valor").arg(QLatin1String(chave)));
        return a != nullptr;
    }
    // An absent attribute leaves alvo untouched, which is how the defaults in the template structs
    // survive: an element without largura keeps 65. Negative values pass, while "12.5" is refused.
    void inteiro(const char* chave, int& alvo)
    {
        if (const auto t = texto(chave)) {
            bool ok = false;
            alvo = t->toInt(&ok);
            if (!ok)
                recusa(m_instrucao.linha,
                       QStringLiteral("%1=%2 não é um número inteiro").arg(QLatin1String(chave), *t));
        }
    }
    // Takes a dot as the decimal separator whatever the locale, so "1,5" is refused, as are
    // negative values. Zero is accepted. An absent attribute keeps the default here too.
    void numero(const char* chave, double& alvo)
    {
        if (const auto t = texto(chave)) {
            bool ok = false;
            alvo = t->toDouble(&ok);
            if (!ok || alvo < 0)
                recusa(m_instrucao.linha, QStringLiteral("%1=%2 não é um número").arg(QLatin1String(chave), *t));
        }
    }
    // The target changes only once the word is found in the list; an absent attribute keeps the
    // default.
    template <class T, std::size_t N>
    void palavra(const char* chave, const Palavra<T> (&lista)[N], T& alvo)
    {
        if (const auto t = texto(chave)) {
            const std::optional<T> valor = valorDe(lista, *t);
            if (!valor)
                recusa(m_instrucao.linha,
                       QStringLiteral("%1=%2 não é um valor conhecido").arg(QLatin1String(chave), *t));
            alvo = *valor;
        }
    }
    // Call it after the last read, since an attribute not yet asked for counts as unknown. A
    // reader that gains a new attribute must ask for it before this call.
    void termina() const
    {
        for (std::size_t k = 0; k < m_lidos.size(); ++k)
            if (!m_lidos[k])
                recusa(m_instrucao.linha, QStringLiteral("%1 não conhece o atributo %2")
                                              .arg(m_instrucao.palavra, m_instrucao.atributos[k].chave));
    }

private:
    const Atributo* acha(const char* chave)
    {
        for (std::size_t k = 0; k < m_instrucao.atributos.size(); ++k)
            if (m_instrucao.atributos[k].chave == QLatin1String(chave)) {
                // Marked as soon as it is found, before the value is checked. Marking twice does
                // no harm, so a reader may ask for the same key again, as leBanda does with tipo.
                m_lidos[k] = true;
                return &m_instrucao.atributos[k];
            }
        return nullptr;
    }
    const Instrucao& m_instrucao;
    std::vector<bool> m_lidos;
};

// Fills the model in place, so paper, orientation and margins that are not given keep the defaults
// of ReportTemplate.
void leRelatorio(const Instrucao& instrucao, ReportTemplate& modelo)
{
    Atributos a(instrucao);
    modelo.title = a.texto("titulo").value_or(QString());
    modelo.pipeline = a.texto("dados").value_or(QString());
    if (const auto papel = a.texto("papel")) {
        // "210x297" gives two parts, width 210 and length 297. Each conversion runs only while ok
        // holds, so partes[1] is not touched when the "x" is missing, and "210x297x5" is refused
        // for its third part.
        const QStringList partes = papel->split(u'x');
        bool ok = partes.size() == 2;
        if (ok)
            modelo.paperWidth = partes[0].toDouble(&ok);
        if (ok)
            modelo.paperLength = partes[1].toDouble(&ok);
        if (!ok || modelo.paperWidth <= 0 || modelo.paperLength <= 0)
            recusa(instrucao.linha, QStringLiteral("papel=%1 não é largura x comprimento em milímetros").arg(*papel));
    }
    a.palavra("orientacao", kOrientacoes, modelo.orientation);
    if (const auto margens = a.texto("margens")) {
        const QStringList partes = margens->split(u',');
        bool ok = partes.size() == 4;
        // The order of these pointers is the order in the text: left, right, top, bottom. The
        // comma separates the four, so decimals take a dot, as in "10,10,12.5,15".
        double* alvos[] = {&modelo.leftMargin, &modelo.rightMargin, &modelo.topMargin, &modelo.bottomMargin};
        // Testing ok first keeps the loop from indexing a list of the wrong size and stops it at
        // the first part that is not a number.
        for (int k = 0; ok && k < 4; ++k)
            *alvos[k] = partes[k].toDouble(&ok);
        if (!ok)
            recusa(instrucao.linha, QStringLiteral("margens=%1 não são quatro medidas em milímetros").arg(*margens));
    }
    a.termina();
}

TemplateBand leBanda(const Instrucao& instrucao)
{
    Atributos a(instrucao);
    TemplateBand banda;
    // TemplateBand defaults to a detail band, so a missing tipo would pass unnoticed through
    // palavra; reading it as text first makes it mandatory.
    const auto tipo = a.texto("tipo");
    if (!tipo)
        recusa(instrucao.linha, QStringLiteral("a banda não diz o seu tipo"));
    a.palavra("tipo", kBandas, banda.type);
    a.inteiro("altura", banda.height);
    banda.name = a.texto("nome").value_or(QString());
    // campo is asked for only on a group header, so on any other band termina refuses it as
    // unknown. An empty campo is refused like a missing one.
    if (banda.type == rbGroupHeader) {
        banda.groupField = a.texto("campo").value_or(QString());
        if (banda.groupField.isEmpty())
            recusa(instrucao.linha, QStringLiteral("a banda de grupo não diz o campo que a quebra"));
    }
    a.termina();
    return banda;
}

// Which attributes are accepted depends on the kind, because those not asked for are left for
// termina to refuse: mascara is known only to a campo, dado only to a sistema.
TemplateElement leElemento(const Instrucao& instrucao, TemplateElement::Kind tipo)
{
    Atributos a(instrucao);
    TemplateElement e;
    e.kind = tipo;
    e.name = a.texto("nome").value_or(QString());
    a.inteiro("esquerda", e.left);
    a.inteiro("topo", e.top);
    a.inteiro("largura", e.width);
    a.inteiro("altura", e.height);
    // A shape finishes here, so fonte, texto or negrito on a "forma" is refused.
    if (tipo == TemplateElement::Shape) {
        a.palavra("tipo", kFormas, e.shape);
        a.numero("espessura", e.penWidth);
        a.termina();
        return e;
    }
    e.text = a.texto("texto").value_or(QString());
    a.numero("fonte", e.fontSize);
    e.fontFamily = a.texto("familia").value_or(QString());
    e.bold = a.marca("negrito");
    e.italic = a.marca("italico");
    a.palavra("alinhamento", kAlinhamentos, e.alignment);
    e.autoSize = a.marca("ajusta");
    e.wordWrap = a.marca("quebra");
    if (tipo == TemplateElement::Field) {
        e.pipeline = a.texto("dados").value_or(QString());
        e.field = a.texto("campo").value_or(QString());
        e.mask = a.texto("mascara").value_or(QString());
        // Both are needed: BuildReport looks the query up by the first and binds the element to
        // the second.
        if (e.pipeline.isEmpty() || e.field.isEmpty())
            recusa(instrucao.linha, QStringLiteral("o campo não diz os dados e o campo que imprime"));
    }
    if (tipo == TemplateElement::SysData)
        a.palavra("dado", kDados, e.sysData);
    a.termina();
    return e;
}

// ---- writing ---------------------------------------------------------------

QString valorEscrito(const QString& valor)
{
    // Decides whether quotes are needed. An empty value gets them and is written as "". A line
    // break counts as a blank, so it reaches the escaping below and cannot split the statement in
    // two.
    bool simples = !valor.isEmpty();
    for (const QChar c : valor)
        if (c.isSpace() || c == u'"' || c == u'\\' || c == u'=')
            simples = false;
    if (simples)
        return valor;
    QString escrito = QStringLiteral("\"");
    // Mirrors the escapes leInstrucao knows. The value `a "b"` is written as `"a \"b\""`. Blanks
    // other than the line break stay as they are, since the reader cuts the text only at line
    // breaks.
    for (const QChar c : valor) {
        if (c == u'\n')
            escrito += QStringLiteral("\\n");
        else if (c == u'"' || c == u'\\')
            escrito += u'\\' + QString(c);
        else
            escrito += c;
    }
    return escrito + u'"';
}

// Fifteen significant digits without padding: 210.0 is written as 210, and 0.1 stays 0.1 instead
// of showing its binary remainder. The separator is a dot in any locale, which keeps the
// comma-separated margins readable.
QString numeroEscrito(double v) { return QString::number(v, 'g', 15); }

// Builds one statement. The calls return the object itself, so attributes can be chained, and each
// one brings its own leading blank.
class Linha {
public:
    explicit Linha(const char* palavra) : m_texto(QLatin1String(palavra)) {}
    Linha& operator()(const char* chave, const QString& valor)
    {
        m_texto += u' ' + QLatin1String(chave) + u'=' + valorEscrito(valor);
        return *this;
    }
    // The value is computed by the caller even when quando is false; only the writing is skipped.
    Linha& se(bool quando, const char* chave, const QString& valor) { return quando ? (*this)(chave, valor) : *this; }
    Linha& marca(bool quando, const char* chave)
    {
        if (quando)
            m_texto += u' ' + QLatin1String(chave);
        return *this;
    }
    [[nodiscard]] const QString& texto() const { return m_texto; }

private:
    QString m_texto;
};

// Writes only what leElemento accepts for the kind, otherwise the reader would refuse the result.
// Data the kind does not use, such as a mask on a label, is dropped and comes back as its default.
// Empty optional strings are left out, since the reader turns their absence into an empty string.
QString elementoEscrito(const TemplateElement& e)
{
    Linha l(textoDe(kElementos, e.kind));
    l.se(!e.name.isEmpty(), "nome", e.name);
    l("esquerda", QString::number(e.left))("topo", QString::number(e.top))("largura", QString::number(e.width));
    l("altura", QString::number(e.height));
    if (e.kind == TemplateElement::Shape) {
        l("tipo", QLatin1String(textoDe(kFormas, e.shape)))("espessura", numeroEscrito(e.penWidth));
        return l.texto();
    }
    if (e.kind == TemplateElement::Field) {
        l("dados", e.pipeline)("campo", e.field);
        l.se(!e.mask.isEmpty(), "mascara", e.mask);
    }
    if (e.kind == TemplateElement::SysData)
        l("dado", QLatin1String(textoDe(kDados, e.sysData)));
    l.se(!e.text.isEmpty(), "texto", e.text);
    l("fonte", numeroEscrito(e.fontSize));
    l.se(!e.fontFamily.isEmpty(), "familia", e.fontFamily);
    l.marca(e.bold, "negrito").marca(e.italic, "italico");
    l("alinhamento", QLatin1String(textoDe(kAlinhamentos, e.alignment)));
    l.marca(e.autoSize, "ajusta").marca(e.wordWrap, "quebra");
    return l.texto();
}

// ---- building --------------------------------------------------------------

QFont fonteDe(const TemplateElement& e)
{
    // ReportFont supplies the family, which is replaced only when the template names one.
    QFont fonte = ReportFont(e.fontSize, e.bold);
    if (!e.fontFamily.isEmpty())
        fonte.setFamily(e.fontFamily);
    fonte.setItalic(e.italic);
    return fonte;
}

void textoComum(TQRCustomLabel& t, const TemplateElement& e)
{
    t.Font = fonteDe(e);
    t.Alignment = e.alignment;
    t.AutoSize = e.autoSize;
    t.WordWrap = e.wordWrap;
    // Wrapped text may need more lines than its box holds, so stretching is tied to wrapping.
    t.AutoStretch = e.wordWrap;
}

}  // namespace

// Goes through the text once. The two flags record which statements have been seen, and the last
// band pushed is the one that receives elements. The first refusal throws, so no partial model is
// returned.
ReportTemplate ReadReportTemplate(const QByteArray& text)
{
    const QStringList linhas = QString::fromUtf8(text).split(u'\n');
    ReportTemplate modelo;
    bool versao = false;
    bool relatorio = false;
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        // Trimming permits indented lines and removes the carriage return of Windows line ends.
        const QString linha = linhas[n].trimmed();
        // Counted from 1 over all lines, blank ones and remarks included, so the number in an
        // error matches a text editor.
        const int numero = int(n + 1);
        // Only a leading "#" makes a remark; one inside a line, as in `mascara=#,##0.00`, is part
        // of the value. Remarks may also come before the version.
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        if (!versao) {
            // simplified() reduces inner blanks to one, so extra spaces between the name and the
            // number are accepted.
            if (linha.simplified() != QLatin1String(kVersion))
                recusa(numero, QStringLiteral("um modelo de relatório começa por \"%1\"").arg(QLatin1String(kVersion)));
            versao = true;
            continue;
        }
        const Instrucao instrucao = leInstrucao(linha, numero);
        if (instrucao.palavra == u"relatorio") {
            if (relatorio)
                recusa(numero, QStringLiteral("o relatório já foi descrito"));
            if (!modelo.bands.empty())
                recusa(numero, QStringLiteral("o relatório vem antes das bandas"));
            leRelatorio(instrucao, modelo);
            relatorio = true;
        } else if (instrucao.palavra == u"banda") {
            if (!relatorio)
                recusa(numero, QStringLiteral("a banda vem depois do relatório"));
            modelo.bands.push_back(leBanda(instrucao));
        } else if (const auto tipo = valorDe(kElementos, instrucao.palavra)) {
            // Also guards bands.back() below, which needs at least one band.
            if (modelo.bands.empty())
                recusa(numero, QStringLiteral("%1 fora de uma banda").arg(instrucao.palavra));
            modelo.bands.back().elements.push_back(leElemento(instrucao, *tipo));
        } else {
            recusa(numero, QStringLiteral("\"%1\" não é uma instrução do modelo").arg(instrucao.palavra));
        }
    }
    // Reached with an empty text, with remarks alone or with just the version. There is no line to
    // blame, so the message carries no number.
    if (!relatorio)
        throw ETemplateError(QStringLiteral("O modelo de relatório não descreve o relatório."));
    return modelo;
}

QByteArray WriteReportTemplate(const ReportTemplate& model)
{
    QStringList linhas{QLatin1String(kVersion)};
    Linha r("relatorio");
    r.se(!model.title.isEmpty(), "titulo", model.title).se(!model.pipeline.isEmpty(), "dados", model.pipeline);
    // Written as in papel=210x297, the form leRelatorio splits at the "x".
    r("papel", numeroEscrito(model.paperWidth) + u'x' + numeroEscrito(model.paperLength));
    r("orientacao", QLatin1String(textoDe(kOrientacoes, model.orientation)));
    r("margens", QStringList{numeroEscrito(model.leftMargin), numeroEscrito(model.rightMargin),
                             numeroEscrito(model.topMargin), numeroEscrito(model.bottomMargin)}
                     .join(u','));
    linhas << r.texto();
    for (const TemplateBand& banda : model.bands) {
        Linha b("banda");
        b("tipo", QLatin1String(textoDe(kBandas, banda.type)))("altura", QString::number(banda.height));
        // campo goes out only for a group header, because leBanda refuses it on other bands.
        b.se(!banda.name.isEmpty(), "nome", banda.name).se(banda.type == rbGroupHeader, "campo", banda.groupField);
        linhas << b.texto();
        for (const TemplateElement& e : banda.elements)
            linhas << elementoEscrito(e);
    }
    // The final line break leaves an empty last piece when the text is split again, which the
    // reader skips.
    return (linhas.join(u'\n') + u'\n').toUtf8();
}

// Errors surface while the report is being filled, so after an ETemplateError it may hold the page
// settings and some of the bands; the caller should not print it.
void BuildReport(const ReportTemplate& model, TQuickRep& report,
                 const std::function<TQuery*(const QString& name)>& pipeline)
{
    // The distinct queries in order of first use. Several fields usually share a query, and two
    // names may lead to the same one, so the pointers are compared, not the names.
    std::vector<TQuery*> usados;
    const auto dados = [&](const QString& nome) {
        TQuery* q = pipeline(nome);
        if (!q)
            throw ETemplateError(
                QStringLiteral("O modelo de relatório usa os dados \"%1\", que o documento não tem.").arg(nome));
        if (std::find(usados.begin(), usados.end(), q) == usados.end())
            usados.push_back(q);
        return q;
    };
    report.ReportTitle = model.title;
    report.Page.PaperWidth = model.paperWidth;
    report.Page.PaperLength = model.paperLength;
    report.Page.Orientation = model.orientation;
    report.Page.LeftMargin = model.leftMargin;
    report.Page.RightMargin = model.rightMargin;
    report.Page.TopMargin = model.topMargin;
    report.Page.BottomMargin = model.bottomMargin;
    report.DataSet = model.pipeline.isEmpty() ? nullptr : dados(model.pipeline);

    // A stack of groups still waiting for a footer. With groups A and B followed by two footers,
    // the first footer goes to B and the second to A. It holds addresses, so it relies on the
    // groups staying in place while more bands are added.
    std::vector<TQRGroup*> semRodape;
    int bandas = 0;
    int elementos = 0;
    for (const TemplateBand& tb : model.bands) {
        // The counter moves only for bands without a name: an unnamed band, "Total" and another
        // unnamed band become Banda1, Total and Banda2.
        const QString nomeBanda = tb.name.isEmpty() ? QStringLiteral("Banda%1").arg(++bandas) : tb.name;
        TQRBand* banda = nullptr;
        if (tb.type == rbGroupHeader) {
            TQRGroup& grupo = report.AddGroup(tb.height, nomeBanda);
            grupo.Expression = tb.groupField;
            semRodape.push_back(&grupo);
            banda = &grupo;
        } else {
            banda = &report.AddBand(tb.type, tb.height, nomeBanda);
            if (tb.type == rbGroupFooter) {
                if (semRodape.empty())
                    throw ETemplateError(
                        QStringLiteral("O modelo de relatório tem um rodapé de grupo sem o seu grupo."));
                semRodape.back()->FooterBand = banda;
                semRodape.pop_back();
            }
        }
        for (const TemplateElement& e : tb.elements) {
            // One counter runs across all bands and kinds, so unnamed elements come out as texto1,
            // campo2, texto3.
            const QString nome =
                e.name.isEmpty() ? QLatin1String(textoDe(kElementos, e.kind)) + QString::number(++elementos) : e.name;
            TQRPrintable* p = nullptr;
            // Each case must set p, which is used right after the switch; a new Kind needs its own
            // case here.
            switch (e.kind) {
            case TemplateElement::Label: {
                auto& t = banda->Add<TQRLabel>(nome);
                textoComum(t, e);
                t.Caption = e.text;
                p = &t;
                break;
            }
            case TemplateElement::Field: {
                auto& t = banda->Add<TQRDBText>(nome);
                textoComum(t, e);
                // Looking the query up through dados also puts it on the list of those to open
                // before printing.
                t.DataSet = dados(e.pipeline);
                t.DataField = e.field;
                t.Mask = e.mask;
                p = &t;
                break;
            }
            case TemplateElement::Memo: {
                auto& t = banda->Add<TQRMemo>(nome);
                textoComum(t, e);
                // These two must follow textoComum, which has just copied the template's flags: a
                // memo keeps its box and wraps whatever ajusta and quebra say. AutoStretch still
                // follows quebra.
                t.AutoSize = false;
                t.WordWrap = true;
                // Empty parts are kept, so a blank line within the memo is still printed.
                t.Lines = e.text.split(u'\n');
                p = &t;
                break;
            }
            case TemplateElement::SysData: {
                auto& t = banda->Add<TQRSysData>(nome);
                textoComum(t, e);
                t.Data = e.sysData;
                t.Text = e.text;
                p = &t;
                break;
            }
            case TemplateElement::Shape: {
                auto& s = banda->Add<TQRShape>(nome);
                s.Shape = e.shape;
                s.PenWidth = e.penWidth;
                p = &s;
                break;
            }
            }
            p->Left = e.left;
            p->Top = e.top;
            p->Width = e.width;
            p->Height = e.height;
        }
    }
    // The list is captured by copy because the local one is gone when the handler runs. The
    // queries are not owned, so they must live as long as the report may print. One that is
    // already open is left as it is, and none is closed here.
    report.BeforePrint = [usados](TQuickRep&, bool&) {
        for (TQuery* q : usados)
            if (!q->Active())
                q->Open();
    };
}

}  // namespace zelva
