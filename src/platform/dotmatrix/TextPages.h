#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zelva {

// The pages of a dot-matrix job: texts placed at a line and a column of the
// page, each in a type of the printer. Lines and columns are 1-based and
// count in the page's standard type, as the pre-printed forms are measured;
// a text in another type starts at its column and runs at its own pitch.

// The printer's types: bold and the compressed pitches (characters per inch).
enum TFonte { normal, negrito, comp12, comp17, comp20 };

// A set of types: ImpF(5, 1, texto, {negrito, comp12}).
class TFontes {
public:
    constexpr TFontes() = default;
    constexpr TFontes(std::initializer_list<TFonte> fontes)
    {
        for (TFonte f : fontes)
            m_bits |= bit(f);
    }
    [[nodiscard]] constexpr bool Contains(TFonte f) const { return (m_bits & bit(f)) != 0; }
    constexpr bool operator==(const TFontes&) const = default;

private:
    static constexpr std::uint32_t bit(TFonte f) { return std::uint32_t(1) << int(f); }
    std::uint32_t m_bits = 0;
};

// The standard type's pitch, in which the columns count.
enum TTamanhoFonte { S10cpp, S12cpp, S17cpp, S20cpp };
enum TLinhasPorPolegada { Seis, Oito };

// The characters per inch of a standard size.
[[nodiscard]] int CaracteresPorPolegada(TTamanhoFonte tamanho);

struct TextoPagina {
    TextoPagina(int l, int c, QString t, TFontes f = {}) : linha(l), coluna(c), texto(std::move(t)), fontes(f) {}
    int linha;
    int coluna;
    QString texto;
    TFontes fontes;  // empty: the standard type
};

struct PaginaTexto {
    std::vector<TextoPagina> textos;  // in the order they were printed
};

struct FormatoPagina {
    int linhas = 66;
    int colunas = 80;
    TLinhasPorPolegada linhasPorPolegada = Seis;
    TTamanhoFonte tamanhoPadrao = S10cpp;
};

// The page as plain text, one character a column whatever its type: a text
// printed over another replaces the characters it covers. It has the page's
// lines (more when a text was printed below the last), each without the
// blanks at its end.
[[nodiscard]] QStringList LinhasDaPagina(const PaginaTexto& pagina, const FormatoPagina& formato);

// The pages as a text file: Windows-1252, every line ended by CR LF, a form
// feed before each page after the first.
[[nodiscard]] QByteArray TextoDasPaginas(const std::vector<PaginaTexto>& paginas, const FormatoPagina& formato);

// The pages as the printer takes them (ESC/P): reset, line spacing and form
// length first; on each line its texts in column order, each placed at its
// column's distance from the margin, in its pitch and weight, in
// Windows-1252; a form feed after each page, so the next form starts at the
// top.
[[nodiscard]] QByteArray FluxoImpressora(const std::vector<PaginaTexto>& paginas, const FormatoPagina& formato);

}  // namespace zelva
