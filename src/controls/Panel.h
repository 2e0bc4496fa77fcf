// TPanel: a plain container filled with the button face, framed by an optional outer and inner bevel.
#pragma once

#include <QWidget>

namespace qm {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// Each bevel is one pixel wide; the outer one runs round the edge, the inner one just inside it.
// A lowered bevel is dark on top and left, light on bottom and right; a raised one the other way round.
class TPanel : public QWidget {
    Q_OBJECT

public:
    explicit TPanel(QWidget *parent = nullptr);

    TBevelCut BevelOuter() const { return BevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return BevelInner_; }
    void SetBevelInner(TBevelCut cut);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TBevelCut BevelOuter_ = TBevelCut::bvRaised;
    TBevelCut BevelInner_ = TBevelCut::bvNone;
};

} // namespace qm
