#pragma once

#include <QColor>
#include <QString>

// What the boleto run asks of the fiscal-document managers that may be
// running it: whether one is showing with its NF-e or NFS-e tab, and the
// manager's progress log. The managers register themselves in F_eDoc (over
// the document server) and F_eDoc_Nativo (over the component kit) while
// they live; both are empty otherwise.
namespace zelva::boletos {

class TGerenciadorEdoc {
public:
    virtual ~TGerenciadorEdoc() = default;
    [[nodiscard]] virtual bool Showing() const = 0;
    [[nodiscard]] virtual bool TabSheetNFeVisivel() const = 0;
    [[nodiscard]] virtual bool TabSheetNFSeVisivel() const = 0;
    // A line of the manager's progress log in that colour.
    virtual void exibirLog(const QString& texto, const QColor& cor) = 0;
};

extern TGerenciadorEdoc* F_eDoc;
extern TGerenciadorEdoc* F_eDoc_Nativo;

}  // namespace zelva::boletos
