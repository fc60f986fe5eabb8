#pragma once

#include <vector>

#include <QHash>
#include <QString>

#include "boletos/layouts/DesenhoBoleto.h"
#include "platform/report/Report.h"

// The printed boleto of every bank without a layout of its own: one A4
// page of up to four parts, each above a dotted cut line: the delivery
// receipt, the payer's receipt, the registration part and the compensation
// form with the bar code.
namespace zelva::boletos {

// The parts, with the suffix their elements carry ("txtNomeBanco" +
// suffix): delivery receipt "Entrega", payer's receipt "", registration
// part "2", compensation form "3".
inline constexpr const char* kComprovanteEntrega = "QRBandComprovanteEntrega";
inline constexpr const char* kReciboSacado = "QRSubDetail1";
inline constexpr const char* kFichaRegistro = "QRFichaRegistro";
inline constexpr const char* kFichaCompensacao = "bandDetalhe";

struct ParteBoleto {
    const char* nome;
    const char* sufixo;
};
inline constexpr ParteBoleto kPartesBoleto[] = {
    {kComprovanteEntrega, "Entrega"}, {kReciboSacado, ""}, {kFichaRegistro, "2"}, {kFichaCompensacao, "3"}};
// The three parts that share the grid of the compensation form.
inline constexpr ParteBoleto kPartesGrade[] = {{kReciboSacado, ""}, {kFichaRegistro, "2"}, {kFichaCompensacao, "3"}};

// An element's name in a part: the base name and the part's suffix.
[[nodiscard]] inline QString NomeNaParte(const char* base, const ParteBoleto& parte)
{
    return QString::fromLatin1(base) + QString::fromLatin1(parte.sufixo);
}

// The standard drawing, which the variants change.
[[nodiscard]] DesenhoBoleto DesenhoPadrao();

class TBoleto {
public:
    TBoleto();
    virtual ~TBoleto();
    TBoleto(const TBoleto&) = delete;
    TBoleto& operator=(const TBoleto&) = delete;

    // The report itself: its title, its printer, its preparation.
    TQuickRep QuickRep;
    TQRBand& QRBandComprovanteEntrega;
    TQRBand& QRSubDetail1;
    TQRBand& QRFichaRegistro;
    TQRBand& bandDetalhe;

    // The elements by name; asking for one the layout lacks is our own
    // mistake and raises std::logic_error.
    [[nodiscard]] bool Tem(const QString& nome) const;
    [[nodiscard]] TQRPrintable& Elemento(const QString& nome) const;
    [[nodiscard]] TQRLabel& Rotulo(const QString& nome) const;
    [[nodiscard]] TQRMemo& Memo(const QString& nome) const;
    [[nodiscard]] TQRImage& Imagem(const QString& nome) const;
    // The band that holds an element.
    [[nodiscard]] TQRBand& ParteDe(const QString& nome) const { return Elemento(nome).Parent(); }

    struct Logotipo {
        QString banco;  // the bank code whose logo it holds by design
        TQRImage* imagem;
    };
    // The logo pictures of a part.
    [[nodiscard]] std::vector<Logotipo> Logotipos(const TQRBand& parte) const;

    // The instruction memo of the payer's receipt, whose lines GerarPDF
    // gives its caller.
    [[nodiscard]] TQRMemo& txtInstrucoes() const { return Memo(QStringLiteral("txtInstrucoes")); }

    // Before the compensation form prints: the bar-code picture draws
    // itself anew, pixel for pixel and over everything else of the part,
    // and the part always prints.
    void bandDetalheBeforePrint(TQRBand& Sender, bool& PrintBand);

protected:
    // The layout of a drawing; the compensation form's handler is hooked
    // only when asked (the unregistered layout has none).
    TBoleto(const DesenhoBoleto& desenho, bool antesDaCompensacao);

private:
    QHash<QString, TQRPrintable*> m_elementos;
    std::vector<Logotipo> m_logotipos;
};

}  // namespace zelva::boletos
