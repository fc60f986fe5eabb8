/*
 * Holds the boleto drawing as editable tables and turns them into a report. The free functions
 * build single elements, Parte edits the ordered list of one band, and DesenhoBoleto looks names
 * up across the parts. MontaRelatorio runs last: it walks parts and elements in order and creates
 * one band or printable for each, so changes made to the tables afterwards don't reach the report.
 * Lookups of a missing name throw logic_error, while removals of one do nothing.
 */
#include "boletos/layouts/DesenhoBoleto.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace zelva::boletos {
namespace {

// The boleto's own face: the boxes were measured for its metrics, which
// the installed Liberation Sans shares.
QFont fonte(double pontos, bool negrito)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pontos);
    font.setBold(negrito);
    return font;
}

// Centro wins when both alignment flags are set. Style 5 (Negrito and Direita) fails the test for
// 2, passes the one for 4 and gives right alignment.
TAlignment alinhamento(unsigned estilo)
{
    if (estilo & Centro)
        return taCenter;
    if (estilo & Direita)
        return taRightJustify;
    return taLeftJustify;
}

// The settings labels and memos share. AutoSize goes off so that the box from the table holds
// whatever the text's length.
void comoRotulo(const Elemento& e, TQRCustomLabel& label)
{
    label.AutoSize = false;
    label.WordWrap = true;
    label.Alignment = alinhamento(e.estilo);
    label.Font = fonte(e.pontos, e.estilo & Negrito);
    label.Transparent = (e.estilo & Transparente) != 0;
    label.Color = Qt::white;
}

Elemento elemento(TipoElemento tipo, const QString& nome, int left, int top, int width, int height)
{
    Elemento e;
    e.tipo = tipo;
    e.nome = nome;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    return e;
}

}  // namespace

// Gives the first match in printing order. The reference points into the vector, so inserting or
// removing elements can invalidate it; look the element up again after such a change.
Elemento& Parte::operator[](const QString& nomeElemento)
{
    const auto it = std::find_if(elementos.begin(), elementos.end(),
                                 [&](const Elemento& e) { return e.nome == nomeElemento; });
    if (it == elementos.end())
        throw std::logic_error("elemento do boleto inexistente: " + nomeElemento.toStdString());
    return *it;
}

bool Parte::tem(const QString& nomeElemento) const
{
    return std::any_of(elementos.begin(), elementos.end(), [&](const Elemento& e) { return e.nome == nomeElemento; });
}

// Takes out each element with that name, and is harmless when there is none, so a layout can call
// it without testing first.
void Parte::remove(const QString& nomeElemento)
{
    std::erase_if(elementos, [&](const Elemento& e) { return e.nome == nomeElemento; });
}

void Parte::insere(Elemento elemento, const QString& antesDe)
{
    // A name that isn't found also yields end(), so the element is then appended and prints over
    // the earlier ones.
    const auto it = antesDe.isEmpty() ? elementos.end()
                                      : std::find_if(elementos.begin(), elementos.end(),
                                                     [&](const Elemento& e) { return e.nome == antesDe; });
    elementos.insert(it, std::move(elemento));
}

void Parte::horizontal(int left, int top, int width)
{
    // Rules and cut lines carry an empty name and a zero size across their direction. They are
    // therefore taken out by type or position rather than by name.
    elementos.push_back(elemento(TipoElemento::Horizontal, QString(), left, top, width, 0));
}

void Parte::vertical(int left, int top, int height)
{
    elementos.push_back(elemento(TipoElemento::Vertical, QString(), left, top, 0, height));
}

void Parte::corte(int top)
{
    elementos.push_back(elemento(TipoElemento::Corte, QString(), 0, top, 721, 0));
}

void Parte::removeVerticais(std::initializer_list<int> lefts)
{
    // Only the exact left counts, not the top: with {100}, two vertical rules at left 100 both go,
    // while a horizontal one starting there stays.
    std::erase_if(elementos, [&](const Elemento& e) {
        return e.tipo == TipoElemento::Vertical && std::find(lefts.begin(), lefts.end(), e.left) != lefts.end();
    });
}

void Parte::removeReguas()
{
    std::erase_if(elementos, [](const Elemento& e) {
        return e.tipo == TipoElemento::Horizontal || e.tipo == TipoElemento::Vertical || e.tipo == TipoElemento::Corte;
    });
}

Parte& DesenhoBoleto::parte(const QString& nome)
{
    for (Parte& p : partes)
        if (p.nome == nome)
            return p;
    throw std::logic_error("parte do boleto inexistente: " + nome.toStdString());
}

// The first part holding the name wins. When several parts repeat a name, reach a later one
// through parte(nome)[nomeElemento].
Elemento& DesenhoBoleto::operator[](const QString& nomeElemento)
{
    for (Parte& p : partes)
        if (p.tem(nomeElemento))
            return p[nomeElemento];
    throw std::logic_error("elemento do boleto inexistente: " + nomeElemento.toStdString());
}

Elemento rotulo(const QString& nome, int left, int top, int width, int height, double pontos, unsigned estilo,
                const QString& texto)
{
    Elemento e = elemento(TipoElemento::Rotulo, nome, left, top, width, height);
    e.pontos = pontos;
    e.estilo = estilo;
    e.texto = texto;
    return e;
}

Elemento memo(const QString& nome, int left, int top, int width, int height, double pontos, unsigned estilo,
              const QString& linhas)
{
    Elemento e = rotulo(nome, left, top, width, height, pontos, estilo, linhas);
    e.tipo = TipoElemento::Memo;
    return e;
}

Elemento imagem(const QString& nome, int left, int top, int width, int height, unsigned estilo)
{
    Elemento e = elemento(TipoElemento::Imagem, nome, left, top, width, height);
    e.estilo = estilo;
    return e;
}

// Records only the bank's code; no image is loaded here.
Elemento logotipo(const QString& nome, const QString& banco, int left, int top, int width, int height, unsigned estilo)
{
    Elemento e = imagem(nome, left, top, width, height, estilo);
    e.logotipo = banco;
    return e;
}

void MontaRelatorio(const DesenhoBoleto& desenho, TQuickRep& relatorio)
{
    relatorio.Page.TopMargin = 5;
    relatorio.Page.LeftMargin = 10;
    relatorio.Page.RightMargin = 10;
    relatorio.Page.BottomMargin = 0;
    for (const Parte& parte : desenho.partes) {
        TQRBand& band = relatorio.AddBand(parte.banda, parte.altura, parte.nome);
        // Restarts for each part and counts rules and cut lines together: the third one in a part
        // named P becomes P_Linha3. Distinct part names keep these names distinct.
        int linhas = 0;
        for (const Elemento& e : parte.elementos) {
            TQRPrintable* element = nullptr;
            switch (e.tipo) {
            case TipoElemento::Rotulo: {
                auto& label = band.Add<TQRLabel>(e.nome);
                comoRotulo(e, label);
                label.Caption = e.texto;
                element = &label;
                break;
            }
            case TipoElemento::Memo: {
                auto& m = band.Add<TQRMemo>(e.nome);
                comoRotulo(e, m);
                m.FullJustify = (e.estilo & Justificado) != 0;
                // Splitting an empty text would give one blank line, so Lines is left untouched
                // instead. Blank lines inside a text are kept: "a\n\nb" makes three.
                if (!e.texto.isEmpty())
                    m.Lines = e.texto.split(u'\n');
                element = &m;
                break;
            }
            case TipoElemento::Imagem: {
                auto& image = band.Add<TQRImage>(e.nome);
                // With neither flag the picture fills its box but keeps its proportions. Esticada
                // drops the proportions, and TamanhoProprio turns the stretching off.
                image.Stretch = !(e.estilo & TamanhoProprio);
                image.Proportional = !(e.estilo & Esticada);
                image.Center = false;
                image.Sharp = (e.estilo & Nitida) != 0;
                element = &image;
                break;
            }
            case TipoElemento::Horizontal:
            case TipoElemento::Vertical:
            case TipoElemento::Corte: {
                auto& shape = band.Add<TQRShape>(parte.nome + QStringLiteral("_Linha%1").arg(++linhas));
                shape.Shape = e.tipo == TipoElemento::Vertical ? qrsVertLine : qrsHorLine;
                if (e.tipo == TipoElemento::Corte)
                    shape.PenStyle = Qt::DotLine;
                element = &shape;
                break;
            }
            }
            // Each case must set element, since the box is assigned below through the common base.
            // A new TipoElemento needs its own case here.
            assert(element);
            element->Left = e.left;
            element->Top = e.top;
            element->Width = e.width;
            element->Height = e.height;
        }
    }
}

}  // namespace zelva::boletos
