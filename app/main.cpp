#include <cstdio>

int main() {
    std::puts("ルスカポ: the shop window is not built yet.");
    return 0;
}
