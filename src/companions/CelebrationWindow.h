#pragma once
// The reward pop-up. Until it lands a reward is only logged.
#include <QObject>

namespace kest {

struct Reward;

class CelebrationWindow : public QObject {
    Q_OBJECT
public:
    static CelebrationWindow& shared();
    // Closes any open pop-up and shows this reward.
    void show(const Reward& reward);

private:
    CelebrationWindow() = default;
};

} // namespace kest
