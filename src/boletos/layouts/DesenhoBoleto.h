#pragma once

#include <initializer_list>
#include <vector>

#include <QString>

#include "platform/report/Report.h"

// The printed boleto as data: its parts (bands) and, in each, its elements
// with their boxes in screen pixels (96 to the inch) from the part's top
// left corner, their fonts and their texts, in the order they print (later
// over earlier). The layouts are built from these tables; the fills find
// the elements by name.
namespace zelva::boletos {

enum class TipoElemento {
    Rotulo,      // a label of one fixed box; its text wraps at blanks and is cut at the box
    Memo,        // lines in a fixed box
    Imagem,      // a picture
    Horizontal,  // a rule of one pixel, Width long
    Vertical,    // a rule of one pixel, Height long
    Corte        // the dotted cut line between parts
};

// What sets an element apart from a plain left-aligned opaque label.
enum EstiloElemento : unsigned {
    Negrito = 1,
    Centro = 2,
    Direita = 4,
    Justificado = 8,      // a memo spread to both margins
    Transparente = 16,    // a label that paints no background
    TamanhoProprio = 32,  // a picture at its own size, not stretched
    Esticada = 64,        // a picture stretched to its box, whatever its proportions
    Nitida = 128          // a picture drawn pixel for pixel (the bar code)
};

struct Elemento {
    QString nome;
    TipoElemento tipo = TipoElemento::Rotulo;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    double pontos = 6;
    unsigned estilo = 0;
    QString texto;     // a label's design caption; a memo's lines, one a line
    QString logotipo;  // a picture's bank code: it holds that bank's logo
};

struct Parte {
    QString nome;
    TQRBandType banda = rbDetail;
    int altura = 0;
    std::vector<Elemento> elementos;

    // The element of that name; our own mistake when there is none.
    [[nodiscard]] Elemento& operator[](const QString& nomeElemento);
    [[nodiscard]] bool tem(const QString& nomeElemento) const;
    void remove(const QString& nomeElemento);
    // Before the element named, or at the end when that is empty.
    void insere(Elemento elemento, const QString& antesDe = QString());
    // A rule or cut line, added after the texts so that no opaque label
    // covers it.
    void horizontal(int left, int top, int width);
    void vertical(int left, int top, int height);
    // The dotted line 721 wide at the bottom of parts 1 to 3.
    void corte(int top);
    // Takes out the vertical rules at these lefts, or every rule and the
    // cut line.
    void removeVerticais(std::initializer_list<int> lefts);
    void removeReguas();
};

struct DesenhoBoleto {
    std::vector<Parte> partes;  // in printing order

    [[nodiscard]] Parte& parte(const QString& nome);
    // The element of that name in whichever part holds it.
    [[nodiscard]] Elemento& operator[](const QString& nomeElemento);
};

// Label, memo and picture rows of the tables.
[[nodiscard]] Elemento rotulo(const QString& nome, int left, int top, int width, int height, double pontos,
                              unsigned estilo = 0, const QString& texto = QString());
[[nodiscard]] Elemento memo(const QString& nome, int left, int top, int width, int height, double pontos,
                            unsigned estilo = 0, const QString& linhas = QString());
[[nodiscard]] Elemento imagem(const QString& nome, int left, int top, int width, int height, unsigned estilo = 0);
[[nodiscard]] Elemento logotipo(const QString& nome, const QString& banco, int left, int top, int width, int height,
                                unsigned estilo = 0);

// The report of a drawing: A4 portrait, margins top 5 mm, left and right
// 10 mm, bottom 0; Arial throughout; no data set, so each enabled part
// prints once. Pictures start empty: the layout gives them their logos.
void MontaRelatorio(const DesenhoBoleto& desenho, TQuickRep& relatorio);

}  // namespace zelva::boletos
