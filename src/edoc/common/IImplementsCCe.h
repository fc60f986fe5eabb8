#pragma once

#include <QString>

#include "edoc/common/CartaCorrecao.h"

class QObject;

// What both correction-letter lists (the document server's and the
// component kit's) offer their editor and the purchase-note browser.
namespace zelva::edoc {

class IImplementsCCe : public GerenciadorCartaCorrecao {
public:
    // Sends the letter typed in the editor.
    virtual void enviarCCE(QObject* Sender) = 0;
    // The CT-e letter's road: nothing to do for an NF-e's lists.
    virtual void enviarCCE(double idCTeCCe, QString& vMensagem, bool& vErro) = 0;
    // E-mails the XML of the current letter to the note's addressee.
    virtual void EnviarXMLCCeDestinatario(bool reenviandoEmail) = 0;
    virtual void SetParametroMensageiro(const QString& vparam) = 0;
    // "135" after a letter the authority registered; empty otherwise.
    [[nodiscard]] virtual QString getcStat() const = 0;
    // Whether the last letter's XML reached the addressee by e-mail.
    [[nodiscard]] virtual bool getcStatusEmail() const = 0;

protected:
    ~IImplementsCCe() = default;
};

// The letter's text as the authority takes it: "ç"/"Ç" lose their cedilla,
// letters, digits, blanks and the symbols <>!@#$%¨&*()_-+={}[]?;:,.|/*"~^´`
// stay, a carriage return becomes two blanks and anything else (line
// feeds, other symbols) goes.
[[nodiscard]] QString removeCaracteresEnter(const QString& texto);

}  // namespace zelva::edoc
