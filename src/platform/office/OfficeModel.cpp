#include "platform/office/OfficeModel.h"

#include <algorithm>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/office/ZipArchive.h"
#include "platform/xml/XmlDocument.h"

namespace zelva {

namespace {

constexpr const char* kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kTextNs = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr const char* kXmlNs = "http://www.w3.org/XML/1998/namespace";
constexpr const char* kOpenDocumentText = "application/vnd.oasis.opendocument.text";

// A joined marker stands in its run between two noncharacters, which no
// document holds as text, so that the written part can be cut at its
// markers without being read again.
constexpr char16_t kInicio = u'\uFDD0';
constexpr char16_t kFim = u'\uFDD1';
const QByteArray kInicioUtf8 = QByteArrayLiteral("\xEF\xB7\x90");
const QByteArray kFimUtf8 = QByteArrayLiteral("\xEF\xB7\x91");
constexpr qsizetype kMaiorNome = 128;

// The parts holding the document's text: Word's body, headers, footers and
// notes; OpenDocument's content and styles (where its headers and footers
// are).
bool parteDeTexto(OfficeFormat formato, const QString& membro)
{
    if (formato == OfficeFormat::OpenDocument)
        return membro == u"content.xml" || membro == u"styles.xml";
    if (membro == u"word/document.xml" || membro == u"word/footnotes.xml" || membro == u"word/endnotes.xml")
        return true;
    for (const char* prefixo : {"word/header", "word/footer"})
        if (membro.startsWith(QLatin1String(prefixo)) && membro.endsWith(u".xml")) {
            const QString numero =
                membro.mid(qsizetype(qstrlen(prefixo)), membro.size() - qsizetype(qstrlen(prefixo)) - 4);
            bool ok = numero.isEmpty();
            if (!ok)
                numero.toInt(&ok);
            if (ok)
                return true;
        }
    return false;
}

bool ehParagrafo(const xml::XmlNode& no, OfficeFormat formato)
{
    if (formato == OfficeFormat::Word)
        return no.localName() == u"p" && no.namespaceUri() == QLatin1String(kWordNs);
    return (no.localName() == u"p" || no.localName() == u"h") && no.namespaceUri() == QLatin1String(kTextNs);
}

xml::XmlNode paragrafoDe(const xml::XmlText& texto, OfficeFormat formato)
{
    xml::XmlNode no = texto.parent();
    while (no && !ehParagrafo(no, formato))
        no = no.parent();
    return no;
}

// Word's text is in its w:t elements; field codes (w:instrText) and deleted
// text (w:delText) are not what the document reads.
bool textoDoDocumento(const xml::XmlText& texto, OfficeFormat formato)
{
    if (formato == OfficeFormat::OpenDocument)
        return true;
    const xml::XmlNode dono = texto.parent();
    return dono.localName() == u"t" && dono.namespaceUri() == QLatin1String(kWordNs);
}

struct Marca {
    qsizetype inicio;
    qsizetype fim;  // after its ">>"
};

// "<<" + a name + ">>", the name of no "<", ">" or line break and of at most
// kMaiorNome characters; the first such from each "<<" on, so "<<<A>>"
// holds the marker "<<A>>".
std::vector<Marca> marcasDe(const QString& texto)
{
    std::vector<Marca> marcas;
    qsizetype de = 0;
    for (;;) {
        const qsizetype abre = texto.indexOf(QStringLiteral("<<"), de);
        if (abre < 0)
            break;
        qsizetype k = abre + 2;
        while (k < texto.size() && k - abre - 2 <= kMaiorNome) {
            const QChar c = texto[k];
            if (c == u'<' || c == u'>' || c == u'\n' || c == u'\r')
                break;
            ++k;
        }
        const qsizetype nome = k - abre - 2;
        if (nome >= 1 && nome <= kMaiorNome && texto.mid(k, 2) == u">>") {
            marcas.push_back({abre, k + 2});
            de = k + 2;
        } else {
            de = abre + 1;
        }
    }
    return marcas;
}

// Joins each marker of the paragraph into the text where it begins,
// between the two noncharacters; returns how many it put.
int juntaMarcas(const std::vector<xml::XmlText>& textos, OfficeFormat formato, const QString& oQue)
{
    QString todo;
    std::vector<int> dono;
    for (int i = 0; i < int(textos.size()); ++i) {
        const QString t = textos[std::size_t(i)].text();
        todo += t;
        dono.insert(dono.end(), std::size_t(t.size()), i);
    }
    if (todo.contains(kInicio) || todo.contains(kFim))
        throw Exception(QStringLiteral("%1 tem caracteres reservados (U+FDD0, U+FDD1) no texto: recusado.").arg(oQue));
    const std::vector<Marca> marcas = marcasDe(todo);
    if (marcas.empty())
        return 0;
    std::vector<QString> novo(textos.size());
    std::size_t m = 0;
    for (qsizetype k = 0; k < todo.size();) {
        if (m < marcas.size() && marcas[m].inicio == k) {
            novo[std::size_t(dono[std::size_t(k)])] += kInicio + todo.mid(k + 2, marcas[m].fim - k - 4) + kFim;
            k = marcas[m].fim;
            ++m;
            continue;
        }
        novo[std::size_t(dono[std::size_t(k)])] += todo[k];
        ++k;
    }
    for (std::size_t i = 0; i < textos.size(); ++i) {
        xml::XmlText texto = textos[i];
        if (novo[i] == texto.text())
            continue;
        texto.setText(novo[i]);
        // A run that now begins or ends with a blank keeps it.
        if (formato == OfficeFormat::Word)
            texto.parent().setAttribute(QStringLiteral("space"), QStringLiteral("preserve"), QLatin1String(kXmlNs));
    }
    return int(marcas.size());
}

// The name as the written part holds it, escaped as XML text.
QString nomeLido(const QByteArray& escrito)
{
    QString nome = QString::fromUtf8(escrito);
    nome.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    nome.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    nome.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    nome.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    nome.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return nome;
}

// A value as XML text: its markup characters escaped, and the characters
// XML cannot hold at all (control characters but tab and line breaks, lone
// surrogates, U+FFFE and U+FFFF) left out.
QByteArray comoTextoXml(const QString& valor)
{
    QString texto;
    texto.reserve(valor.size());
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const QChar c = valor[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < valor.size() && valor[i + 1].isLowSurrogate()) {
            texto += c;
            texto += valor[++i];
            continue;
        }
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || c.isSurrogate() || u == 0xFFFE || u == 0xFFFF)
            continue;
        if (u == u'&')
            texto += QStringLiteral("&amp;");
        else if (u == u'<')
            texto += QStringLiteral("&lt;");
        else if (u == u'>')
            texto += QStringLiteral("&gt;");
        else
            texto += c;
    }
    return texto.toUtf8();
}

}  // namespace

// A text part cut at its markers: literais[0], name 0, literais[1], ... OfficeModel::Impl holds it, so it is
// a named type: in an anonymous namespace it would give Impl a member no other unit could name.
struct OfficeModelPart {
    QString membro;
    bool guardado = false;
    std::vector<QByteArray> literais;
    QStringList nomes;
};

namespace {

OfficeModelPart preparaParte(const ZipArchiveReader& arquivo, const QString& membro, OfficeFormat formato,
                             const QString& oQue)
{
    xml::ParseOptions opcoes;
    opcoes.source = oQue + QStringLiteral(" (") + membro + u')';
    const QByteArray lido = arquivo.Read(membro, opcoes.limits.maxBytes);
    xml::XmlDocument documento = xml::XmlDocument::parse(lido, opcoes);
    const QList<std::pair<QString, QString>> ns =
        formato == OfficeFormat::Word
            ? QList<std::pair<QString, QString>>{{QStringLiteral("w"), QLatin1String(kWordNs)}}
            : QList<std::pair<QString, QString>>{{QStringLiteral("text"), QLatin1String(kTextNs)}};
    const QString caminho =
        formato == OfficeFormat::Word ? QStringLiteral("//w:p") : QStringLiteral("//text:p | //text:h");
    int postas = 0;
    for (const xml::XmlNode& paragrafo : documento.select(caminho, ns)) {
        std::vector<xml::XmlText> textos;
        for (const xml::XmlText& t : paragrafo.texts())
            if (textoDoDocumento(t, formato) && paragrafoDe(t, formato) == paragrafo)
                textos.push_back(t);
        postas += juntaMarcas(textos, formato, oQue);
    }

    OfficeModelPart parte;
    parte.membro = membro;
    parte.guardado = arquivo.Stored(membro);
    const QByteArray escrito = documento.toBytes();
    // Every noncharacter written must be one the joining put, in pairs: any
    // other (in an attribute, say) would cut the part where no marker is.
    bool emPares = true;
    qsizetype de = 0;
    for (;;) {
        const qsizetype inicio = escrito.indexOf(kInicioUtf8, de);
        const qsizetype fim = escrito.indexOf(kFimUtf8, de);
        if (inicio < 0) {
            emPares = fim < 0;
            parte.literais.push_back(escrito.mid(de));
            break;
        }
        const qsizetype outro = escrito.indexOf(kInicioUtf8, inicio + kInicioUtf8.size());
        if (fim < inicio || (outro >= 0 && outro < fim)) {
            emPares = false;
            break;
        }
        parte.literais.push_back(escrito.mid(de, inicio - de));
        parte.nomes << nomeLido(escrito.mid(inicio + kInicioUtf8.size(), fim - inicio - kInicioUtf8.size()));
        de = fim + kFimUtf8.size();
    }
    if (!emPares || parte.nomes.size() != postas)
        throw Exception(QStringLiteral("%1 tem caracteres reservados (U+FDD0, U+FDD1): recusado.").arg(oQue));
    return parte;
}

}  // namespace

OfficeFormat OfficeFormatOf(const QByteArray& bytes)
{
    if (!ZipArchiveReader::IsArchive(bytes))
        return OfficeFormat::None;
    try {
        const ZipArchiveReader arquivo(bytes, QStringLiteral("O documento"));
        if (arquivo.Contains(QStringLiteral("word/document.xml")))
            return OfficeFormat::Word;
        if (arquivo.Contains(QStringLiteral("mimetype"))
            && arquivo.Read(QStringLiteral("mimetype"), 256).trimmed() == QByteArray(kOpenDocumentText))
            return OfficeFormat::OpenDocument;
    } catch (const Exception&) {
    }
    return OfficeFormat::None;
}

QString OfficeExtension(OfficeFormat format)
{
    switch (format) {
    case OfficeFormat::Word: return QStringLiteral(".docx");
    case OfficeFormat::OpenDocument: return QStringLiteral(".odt");
    case OfficeFormat::None: break;
    }
    return {};
}

struct OfficeModel::Impl {
    OfficeFormat formato = OfficeFormat::None;
    std::unique_ptr<ZipArchiveReader> arquivo;
    QStringList membros;
    std::vector<OfficeModelPart> partes;
};

OfficeModel::OfficeModel(const QByteArray& bytes, const QString& what) : d(std::make_unique<Impl>())
{
    d->formato = OfficeFormatOf(bytes);
    if (d->formato == OfficeFormat::None)
        throw Exception(what + QStringLiteral(" não é um documento do Word (.docx) nem do OpenOffice (.odt)."));
    d->arquivo = std::make_unique<ZipArchiveReader>(bytes, what);
    d->membros = d->arquivo->Names();
    for (const QString& membro : d->membros)
        if (parteDeTexto(d->formato, membro))
            d->partes.push_back(preparaParte(*d->arquivo, membro, d->formato, what));
}

OfficeModel::~OfficeModel() = default;

OfficeFormat OfficeModel::Format() const { return d->formato; }

QStringList OfficeModel::Markers() const
{
    QStringList nomes;
    for (const OfficeModelPart& parte : d->partes)
        for (const QString& nome : parte.nomes)
            if (!nomes.contains(nome.toUpper()))
                nomes << nome.toUpper();
    return nomes;
}

void OfficeModel::WriteCopy(const QString& path, const QHash<QString, QString>& values) const
{
    ZipArchiveWriter copia(path);
    for (const QString& membro : d->membros) {
        const auto parte = std::find_if(d->partes.begin(), d->partes.end(),
                                        [&](const OfficeModelPart& p) { return p.membro == membro; });
        if (parte == d->partes.end()) {
            copia.AddMember(*d->arquivo, membro);
            continue;
        }
        QByteArray texto;
        for (std::size_t i = 0; i < parte->literais.size(); ++i) {
            texto += parte->literais[i];
            if (i >= std::size_t(parte->nomes.size()))
                continue;
            const QString& nome = parte->nomes[qsizetype(i)];
            const auto valor = values.constFind(nome.toUpper());
            texto +=
                comoTextoXml(valor != values.constEnd() ? *valor : QStringLiteral("<<") + nome + QStringLiteral(">>"));
        }
        copia.AddBytes(texto, membro, parte->guardado);
    }
    copia.Close();
}

}  // namespace zelva
