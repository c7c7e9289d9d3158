// The program of one layer's link check: it is built from the objects of that layer and of the layers below
// it and nothing else, so any call from them to a layer above leaves a symbol unresolved and the link fails.
int main() {
    return 0;
}
