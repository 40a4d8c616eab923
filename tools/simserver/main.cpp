// simserver --game cod|coduo|cod2|cod4 --port N --rcon PASSWORD [--players N]
int main() {
    return 0;
}
